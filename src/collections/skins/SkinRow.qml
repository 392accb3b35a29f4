import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// One skin of the picker: worn, waiting to be worn, or still to be won.
Panel {
    id: row

    property alias skinId: skin.skinId

    objectName: "Skin_" + skinId
    height: Display.narrow ? 250 : 230
    color: skin.owned ? Style.card : Style.well
    outlineColor: skin.worn ? Style.emerald : Style.softOutline
    outline: skin.worn ? 8 : 4

    SkinPickerItem { id: skin; skinButton: wear }

    MirrorRow {
        anchors { fill: parent; margins: Style.gap }
        stretch: words

        Plate {
            width: 180
            height: 180
            radius: Style.radius
            color: skin.owned ? Style.paleSky : Style.parchment

            Picture { anchors { fill: parent; margins: 6 } sprite: skin.image }
            AlertDot { objectName: "NewDot"; visible: skin.alert }
        }

        Stack {
            id: words

            spacing: 0

            Label { width: words.width; height: 60; text: skin.title; size: Style.textLarge; align: Label.Start }
            Label {
                objectName: "Description"
                width: words.width
                height: 130
                text: skin.description
                size: Style.textSmall
                color: Style.softInk
                align: Label.Start
                wrap: true
            }
        }

        GameButton {
            id: wear

            objectName: "WearButton"
            width: 230
            height: Style.touch
            interactable: skin.owned && !skin.worn
            icon: skin.worn ? "icons/check" : skin.owned ? "icons/skin" : "icons/lock"
            text: skin.skinButtonTitle
            textSize: Style.textBody
            sound: "armor_crafted"
            onClicked: skin.PickSkin()
        }
    }
}
