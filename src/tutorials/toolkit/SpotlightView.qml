pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Tutorials

// The dimmed screen with its lit windows, the guide's bubble and the finger. Only the bubble's button takes a touch.
Item {
    id: view

    required property Spotlight spotlight
    readonly property alias tutorialButton: message.button
    readonly property bool speaking: message.visible

    objectName: "Spotlight"
    width: Display.width
    height: Display.height
    z: 20
    visible: false

    Repeater {
        model: view.spotlight.shades.length

        Area {
            areas: view.spotlight.shades
            color: Qt.alpha(Style.slate, 0.62)
        }
    }

    Repeater {
        model: view.spotlight.windows.length

        Area {
            objectName: "TransparentWindow"
            areas: view.spotlight.windows
            color: "transparent"

            Rectangle {
                anchors { fill: parent; margins: -border.width }
                color: "transparent"
                border { color: Style.gold; width: 8 }
                radius: 26
                antialiasing: true
            }
        }
    }

    GuideBubble {
        id: message

        readonly property rect busy: view.spotlight.busy
        // The finger sticks out past what it points at.
        readonly property real below: Math.max(busy.bottom, finger.reach) + Style.margin
        readonly property real above: Math.min(busy.top, finger.rise) - height - Style.margin
        readonly property bool goesAbove: busy.top > view.height - below

        anchors.horizontalCenter: parent.horizontalCenter
        y: busy.height === 0 ? view.height - height - 240
                             : Math.max(Style.gapSmall, Math.min(goesAbove ? above : below, view.height - height))
        text: view.spotlight.messageText
        next: view.spotlight.next
    }

    Binding {
        target: Toasts
        property: "reserved"
        value: message.visible ? Qt.rect(message.x, message.y, message.width, message.height) : Qt.rect(0, 0, 0, 0)
    }

    PointingFinger { id: finger; spotlight: view.spotlight }

    component Area: Rectangle {
        required property int index
        required property var areas
        readonly property rect area: areas[index] ?? Qt.rect(0, 0, 0, 0)

        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }
}
