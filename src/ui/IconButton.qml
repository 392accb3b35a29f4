import QtQuick
import Delvewick.Ui

// A button that is all picture, `size` high. A caption widens it to make room; on a round one it is a short badge.
SinkingButton {
    id: button

    property string icon
    property string text
    property color color: Style.button
    property real size: Style.touch
    property bool round: false
    property bool bare: false
    property bool locked: false
    property bool alert: false
    property bool mirrored: false
    property bool greyed: !interactable || locked
    readonly property bool captioned: text !== "" && !round
    readonly property real captionRoom: captioned ? 40 : 0

    implicitWidth: captioned ? Math.round(1.2 * size) : size
    implicitHeight: size

    Panel {
        id: face

        anchors.fill: parent
        visible: !button.bare
        color: !button.greyed ? button.color : Style.greyedButton
        outlineColor: Style.outline
        outline: Style.stroke
        radius: button.height * (button.round ? 0.5 : button.captioned ? 0.2 : 0.27)
        lip: button.down ? 5 : 12
        glossy: !(button.greyed && Style.dark)
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.bare ? 0 : button.text !== "" ? -22 : -5
        size: Math.min(button.width, button.height - button.captionRoom)
              * (button.bare ? 1 : button.round ? 0.58 : button.captioned ? 0.82 : 0.7)
        sprite: button.icon
        greyed: button.greyed
        mirrored: button.mirrored
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        maximumWidth: button.width - 2 * Style.gapSmall
        text: button.text
        size: Style.textSmall
        outlined: button.round
        color: outlined ? Style.white : face.color.hslLightness < 0.5 ? Style.parchment : Style.plum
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
