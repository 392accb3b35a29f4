import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Tutorials

// Acts out the spotlight's gesture, over and over.
Item {
    id: finger

    required property Spotlight spotlight
    readonly property string gesture: spotlight.gesture
    readonly property bool drags: gesture === "Drag"
    readonly property bool arrow: gesture === "Arrow"
    // Along the top of the screen an arrow comes from below.
    readonly property bool arrowBelow: spotlight.target.top < 400
    // Along the bottom the hand comes from above.
    readonly property bool handAbove: spotlight.from.y > Display.height - hand.size
    // How far up and down the screen it goes.
    readonly property real rise: spotlight.from.y - (handAbove ? hand.size : 0)
    readonly property real reach: arrow ? spotlight.target.bottom + (arrowBelow ? arrowAnimation.size : 0)
                                        : Math.max(spotlight.from.y, drags ? spotlight.to.y : 0) + hand.size
    // From 0, lifted, to 1, on the glass; and how much of a drag is done.
    property real touch: 0
    property real travel: 0

    objectName: "Finger"
    x: spotlight.from.x + (drags ? travel * (spotlight.to.x - spotlight.from.x) : 0)
    y: spotlight.from.y + (drags ? travel * (spotlight.to.y - spotlight.from.y) : 0)
    visible: gesture !== "None"
    onGestureChanged: if (play.running) play.restart()

    Plate {
        anchors.centerIn: parent
        width: 110
        height: width
        visible: !finger.arrow
        color: Style.white
        radius: width / 2
        opacity: 0.55 * finger.touch
        scale: 0.4 + 0.6 * finger.touch
    }

    // Its tip is on the origin. Beside the right edge it comes from the left.
    Item {
        visible: !finger.arrow
        transform: Scale {
            xScale: Math.max(finger.spotlight.from.x, finger.spotlight.to.x) > 900 ? -1 : 1
            yScale: finger.handAbove ? -1 : 1
        }

        Picture {
            id: hand

            x: -0.25 * size + 26 * (1 - finger.touch)
            y: -0.14 * size + 36 * (1 - finger.touch)
            size: 180
            sprite: "field/finger"
            scale: 1.08 - 0.12 * finger.touch
        }
    }

    Picture {
        id: arrowAnimation

        readonly property real away: finger.spotlight.target.height / 2 + 30 * (1 - finger.touch)

        x: -size / 2
        y: finger.arrowBelow ? away : -away - size
        size: 150
        visible: finger.arrow
        sprite: "field/arrow"
        rotation: finger.arrowBelow ? 180 : 0
    }

    SequentialAnimation {
        id: play

        running: finger.visible
        loops: Animation.Infinite

        PropertyAction { target: finger; property: "travel"; value: 0 }
        NumberAnimation { target: finger; property: "touch"; from: 0; to: 1; duration: 300; easing.type: Easing.InQuad }
        NumberAnimation {
            target: finger
            property: "travel"
            to: 1
            duration: finger.drags || finger.gesture === "Hold" ? 1300 : 80
            easing.type: Easing.InOutQuad
        }
        NumberAnimation { target: finger; property: "touch"; to: 0; duration: 400; easing.type: Easing.OutQuad }
    }
}
