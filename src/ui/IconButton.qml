import QtQuick
import Delvewick.Ui

// A square button that is all picture, with an optional caption along its lower edge.
SinkingButton {
    id: button

    property string icon
    property string text
    property color color: Style.panel
    property real size: Style.touch
    property bool round: false
    property bool bare: false
    property bool locked: false
    property bool alert: false
    property bool mirrored: false
    property bool greyed: !interactable || locked

    implicitWidth: size
    implicitHeight: size

    Panel {
        anchors.fill: parent
        visible: !button.bare
        color: button.greyed ? Style.stone : button.color
        outlineColor: Style.outline
        outline: Style.stroke
        radius: button.height * (button.round ? 0.5 : 0.27)
        lip: button.down ? 5 : 12
        glossy: true
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.bare ? 0 : button.text !== "" ? -14 : -5
        size: Math.min(button.width, button.height) * (button.bare ? 1 : button.round ? 0.58 : 0.7)
        sprite: button.icon
        greyed: button.greyed
        mirrored: button.mirrored
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        maximumWidth: button.width + Style.gapSmall
        text: button.text
        size: Style.textSmall
        outlined: true
    }

    Picture {
        x: button.width - width * 0.8
        y: -height * 0.2
        visible: button.locked
        sprite: "icons/lock"
        size: 60
    }

    AlertDot { visible: button.alert && !button.locked }
}
