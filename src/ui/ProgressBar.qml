pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A bar filled to `value` of `maximum` from its start, with an optional text over it and an optional icon over its
// start. Its start is where reading starts: the right in a right-to-left language.
Item {
    id: bar

    property real value: 0
    property real maximum: 1
    property string text
    property color color: Style.emerald
    // Off for a value that already moves every frame.
    property bool animated: true
    property string icon
    property real iconSize: Math.round(height * 1.5)
    readonly property bool mirrored: Loc.rightToLeft
    property real share: maximum > 0 ? Math.max(0, Math.min(1, value / maximum)) : 0

    implicitWidth: 600
    implicitHeight: 60

    Behavior on share {
        enabled: bar.animated && bar.visible

        NumberAnimation { duration: Style.spring; easing.type: Easing.OutCubic }
    }

    Panel {
        anchors.fill: parent
        sunken: true
        color: Style.groove
        outlineColor: Style.outline
        outline: 5
        radius: height / 2
    }

    Plate {
        objectName: "Fill"
        x: bar.mirrored ? bar.width - width - y : y
        y: 5
        width: Math.round(height + (bar.width - 2 * y - height) * bar.share)
        height: bar.height - 2 * y
        visible: bar.share > 0
        color: bar.color
        radius: height / 2
        lip: height * 0.14
        glossy: true
    }

    // It sits over the start and stands out past it. Made only for a bar that has one: most have none, and a list
    // has many of them.
    Repeater {
        model: bar.icon !== "" ? 1 : 0

        Picture {
            objectName: "Icon"
            x: bar.mirrored ? bar.width - width + Style.margin : -Style.margin
            anchors.verticalCenter: parent.verticalCenter
            sprite: bar.icon
            size: bar.iconSize
        }
    }

    Label {
        anchors.centerIn: parent
        maximumWidth: bar.width - Style.gap
        text: bar.text
        size: Math.max(Style.textSmall, bar.height * 0.55)
        outlined: true
    }
}
