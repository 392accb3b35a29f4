import QtQuick
import Delvewick.Ui

// The game's button. Its colour says what it does: amber for the main action or a video, emerald to buy or take,
// coral for danger, sky for the rest.
SinkingButton {
    id: button

    property string text
    property string icon
    property color color: Style.amber
    property string price
    property string currency: "icons/emerald"
    property bool video: false
    property bool alert: false
    property real textSize: Style.textLarge
    readonly property bool greyed: !interactable

    implicitWidth: Math.max(300, face.width + 2 * Style.margin)
    implicitHeight: 132

    Panel {
        anchors.fill: parent
        color: button.greyed ? Style.stone : button.color
        outlineColor: Style.outline
        outline: Style.stroke
        radius: Math.min(40, button.height * 0.3)
        lip: button.down ? 6 : 16
        glossy: true
    }

    MirrorRow {
        id: face

        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.down ? -1 : -7
        spacing: Style.gapSmall
        scale: Math.min(1, (button.width - 2 * Style.gap) / Math.max(1, width))

        Picture {
            visible: sprite !== ""
            sprite: button.video ? "icons/video" : button.icon
            size: button.textSize * 1.5
            greyed: button.greyed
        }
        Label { text: button.text; size: button.textSize; outlined: true }
        Picture {
            visible: button.price !== "" && sprite !== ""
            sprite: button.currency
            size: button.textSize * 1.3
            greyed: button.greyed
        }
        Label { text: button.price; size: button.textSize; outlined: true }
    }

    // Made only while lit: most buttons never are, and a list has many of them.
    Repeater {
        model: button.alert ? 1 : 0

        AlertDot {}
    }
}
