import QtQuick
import Delvewick.Engine
import Delvewick.Core
import Delvewick.Ui
import Delvewick.Items

// A new item, held up in a burst of light until the player taps.
Item {
    NewItemPreview { id: preview; panel: panel }

    Popup {
        id: panel

        objectName: "NewItemPreview"
        sortingOrder: 100
        onShown: sparks.play()
        onHidden: fader.Fade()

        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(Style.slate, 0.94)
            opacity: panel.open ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Style.quick } }
        }

        Stack {
            anchors.centerIn: parent
            width: parent.width - 2 * Style.margin
            scale: panel.open ? 1 : 0.5

            Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack } }

            ImageFader { id: fader }
            Label { text: Loc.Text("NewItem.Title"); size: Style.textHuge; color: Style.gold; outlined: true }
            Item {
                width: 640
                height: 640

                Rays { anchors.centerIn: parent; size: 820 }
                Picture { anchors.centerIn: parent; sprite: preview.icon; size: 400 }
                Burst { id: sparks; anchors.fill: parent; reach: 440; count: 18 }
            }
            Label {
                objectName: "ItemName"
                width: parent.width
                text: preview.title
                size: Style.textHuge
                outlined: true
            }
            Label { text: Loc.Text("NewItem.TapToClose"); outlined: true }
        }

        Button {
            objectName: "DismissButton"
            anchors.fill: parent
            interactable: panel.open
            onClicked: preview.OnClick()
        }
    }
}
