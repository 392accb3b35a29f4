import QtQuick
import Delvewick.Ui
import Delvewick.Store

Panel {
    id: row

    required property StoreItem modelData

    objectName: "BlockCell_" + modelData.level
    height: 180
    sunken: !modelData.unlocked

    MirrorRow {
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: row.lip }
        stretch: name

        Picture {
            sprite: row.modelData.icon
            size: 136
            opacity: row.modelData.unlocked ? 1 : 0.45

            AlertDot { objectName: "Alert"; visible: row.modelData.alert }
        }
        Label {
            id: name

            align: Label.Start
            text: row.modelData.name
            size: Style.textLarge
            color: row.modelData.unlocked ? Style.ink : Style.softInk
        }
        GameButton {
            objectName: "BuyButton"
            width: 340
            height: Style.touch
            visible: row.modelData.unlocked
            enabled: row.modelData.buyEnabled
            interactable: row.modelData.affordable
            currency: "icons/coin"
            price: row.modelData.price
            onClicked: row.modelData.OnBuyClick()
        }
        Item {
            width: 340
            height: Style.touch
            visible: !row.modelData.unlocked

            Picture { anchors.centerIn: parent; sprite: "icons/lock"; size: 84 }
        }
    }
}
