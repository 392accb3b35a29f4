import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Collections

// One skin that the chest can hold. The whole card is its info button.
SinkingButton {
    id: cell

    property alias skinId: skin.skinId

    objectName: "ChestSkin_" + skinId
    height: 300
    sound: "menu_click"
    onClicked: skin.OnInfoClick()

    SkinPreviewItem { id: skin }

    Panel {
        anchors.fill: parent
        color: skin.owned ? Style.well : Style.card
        outlineColor: skin.inReach ? Style.amber : Style.softOutline
        outline: skin.inReach ? 8 : 4
    }

    Stack {
        anchors { fill: parent; margins: Style.gapSmall }
        spacing: 0

        Plate {
            width: 164
            height: 164
            radius: Style.radius
            color: Style.parchment

            Picture { anchors.fill: parent; sprite: skin.image }
        }
        Label { width: parent.width; height: 50; text: skin.title; size: Style.textSmall }
        MirrorRow {
            spacing: Style.gapSmall

            Picture { visible: skin.owned; sprite: "icons/check"; size: 44 }
            Label { text: skin.buttonText; size: Style.textSmall; color: Style.softInk; maximumWidth: 150 }
            Label {
                objectName: "Chance"
                visible: !skin.owned
                text: TextUtils.GetPercentageValue(skin.chance)
                size: Style.textSmall
                color: skin.chance > 0 ? Style.goodInk : Style.softInk
            }
        }
    }

    Picture { anchors { top: parent.top; right: parent.right; margins: Style.gapSmall } sprite: "icons/info"; size: 56 }
}
