import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The one notice that every feature uses to say why something cannot be done.
PopupFrame {
    id: popup

    required property string message

    objectName: "NotificationPopup"
    sortingOrder: 200
    panelWidth: 820
    closable: false

    Picture { sprite: "icons/info"; size: 150 }
    Label {
        objectName: "NotificationMessage"
        width: parent.width
        wrap: true
        size: Style.textLarge
        text: popup.message
    }
    GameButton { objectName: "OkButton"; text: Loc.Text("Field.Ok"); onClicked: popup.Hide() }
}
