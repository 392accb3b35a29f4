import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The welcome that a new player has to accept before the game opens.
PopupFrame {
    id: popup

    signal accepted

    objectName: "ConsentPopup"
    title: Loc.Text("Consent.Title")
    closable: false

    Item {
        width: popup.contentWidth
        height: 360

        Rays { anchors.centerIn: parent; size: 440; color: Style.gold }
        Picture { anchors.centerIn: parent; sprite: "characters/guide"; size: 340 }
    }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Consent.Welcome"); size: Style.textLarge }
    Panel {
        width: popup.contentWidth
        height: terms.height + 2 * Style.gap + lip
        sunken: true

        Label {
            id: terms

            anchors.centerIn: parent
            width: parent.width - 2 * Style.margin
            wrap: true
            text: Loc.Text("Consent.Terms")
            size: Style.textSmall
        }
    }
    GameButton {
        objectName: "ConsentButton"
        width: 600
        height: 150
        color: Style.emerald
        text: Loc.Text("Consent.Accept")
        sound: ""
        onClicked: popup.accepted()
    }
}
