import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The gift just blown out of a cell, already in the chest.
PopupFrame {
    id: popup

    required property var gift

    objectName: "MineGiftPopup"
    title: gift.title ?? ""
    accent: Style.amber
    panelWidth: 900
    closable: false

    Item {
        width: 440
        height: 440

        Rays { anchors.centerIn: parent; size: 480 }
        Picture { objectName: "Image"; anchors.centerIn: parent; size: 280; sprite: popup.gift.sprite ?? ""; Pulse {} }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: popup.gift.amount ?? ""
            size: Style.textHuge
            outlined: true
        }
    }

    GameButton {
        objectName: "TakeButton"
        width: 480
        color: Style.emerald
        sound: "gift_got"
        text: Loc.Text("MysteryChest.GrabItem")
        onClicked: popup.Hide()
    }
}
