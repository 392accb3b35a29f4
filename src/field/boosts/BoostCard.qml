import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// One boost: what it does, how long it still runs, and the button that starts it.
Panel {
    id: card

    required property var row
    required property string icon
    required property string badge
    required property string text
    required property color tint
    required property int minutes

    signal requested

    height: 220

    MirrorRow {
        anchors { fill: parent; margins: Style.gap; bottomMargin: Style.gap + card.lip }
        stretch: middle

        ItemSlot { sprite: card.icon; amountText: card.badge; highlighted: !card.row.available }

        Stack {
            id: middle

            spacing: Style.gapSmall

            Label { width: middle.width; height: 90; wrap: true; align: Label.Start; text: card.text }
            ProgressBar {
                objectName: "Timer"
                width: middle.width
                color: card.tint
                maximum: card.minutes
                value: card.row.minutesLeft
                text: card.row.timer
            }
        }

        GameButton {
            objectName: "StartButton"
            width: 270
            video: true
            textSize: Style.textBody
            text: Loc.Text("BoostPopup.Minutes", [card.minutes])
            interactable: card.row.available
            onClicked: card.requested()
        }
    }
}
