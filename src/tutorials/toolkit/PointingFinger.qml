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
    // Beside the right edge the hand comes from the left.
    readonly property bool fromLeft: Math.max(spotlight.from.x, spotlight.to.x) > 900
    // Along the bottom the hand comes from above.
    readonly property bool fromAbove: spotlight.from.y > Display.height - hand.size
    // Where the hand lies beside the tip: "below" or "above" the target's middle, "under" or "over" it from its bottom or
    // its top edge, or along it from its right or its left end, whichever hides the fewest words near the target and
    // then the least of its caption.
    // A hand that lies below or above the tip reaches to the right of it, or, mirrored, to the left. From beside the
    // target the tip touches its edge halfway along it, or a third of the way from either end.
    readonly property var choice: drags || arrow ? ({ way: fromAbove ? "above" : "below", leftward: fromLeft,
                                                      along: 0.5 })
                                                 : leastCovering()
    readonly property string pose: choice.way
    readonly property bool leftward: choice.leftward
    readonly property bool rotated: pose === "right" || pose === "left"
    readonly property bool raised: pose === "above" || pose === "over"
    readonly property point tip: tipFor(pose, choice.along)
    // What the finger covers as it plays, in the spotlight's coordinates.
    readonly property rect area: !visible ? Qt.rect(0, 0, 0, 0)
                                 : arrow ? Qt.rect(tip.x - arrowAnimation.size / 2,
                                                   arrowBelow ? spotlight.target.bottom : spotlight.target.top - arrowAnimation.size - arrowAnimation.bob,
                                                   arrowAnimation.size, arrowAnimation.size + arrowAnimation.bob)
                                 : drags ? union(handAt(spotlight.from, pose, leftward), handAt(spotlight.to, pose, leftward))
                                 : handAt(tip, pose, leftward)
    // What the drawing of a tapping hand covers as it plays.
    readonly property rect inked: !visible || arrow || drags ? Qt.rect(0, 0, 0, 0) : handAt(tip, pose, leftward, inkBox)
    // Around the tip, the hand lies below and to the right of it, from a pressed hand to a lifted one, which is a little
    // larger.
    readonly property var handBox: ({
        left: -0.29 * hand.size, right: 0.79 * hand.size + 26, top: -0.18 * hand.size, bottom: 0.9 * hand.size + 36
    })
    // Of that, what the hand's drawing fills: the words that it covers are those under its ink.
    readonly property var inkBox: ({
        left: -0.19 * hand.size, right: 0.63 * hand.size + 26, top: -0.08 * hand.size, bottom: 0.7 * hand.size + 36
    })
    // From 0, lifted, to 1, on the glass; and how much of a drag is done.
    property real touch: 0
    property real travel: 0

    // Where the finger touches: the target's middle; or, from beside the target, the point whose hand just meets it,
    // that share of the way along its edge from the top or the left.
    function tipFor(way: string, along: real): point {
        const target = spotlight.target;
        const down = target.y + along * target.height, across = target.x + along * target.width;
        switch (way) {
        case "right": return Qt.point(target.right - handBox.top, down);
        case "left": return Qt.point(target.left + handBox.top, down);
        case "under": return Qt.point(across, target.bottom - handBox.top);
        case "over": return Qt.point(across, target.top + handBox.top);
        }
        return spotlight.from;
    }

    // The hand's rectangle over the whole tap, lifted and pressed, with its tip at that point.
    function handAt(point: point, way: string, toLeft: bool, box = handBox): rect {
        const left = box.left, right = box.right, top = box.top, bottom = box.bottom;
        switch (way) {
        case "right": return Qt.rect(point.x + top, point.y - right, bottom - top, right - left);
        case "left": return Qt.rect(point.x - bottom, point.y + left, bottom - top, right - left);
        }
        const x = toLeft ? point.x - right : point.x + left;
        const y = way === "above" || way === "over" ? point.y - bottom : point.y + top;
        return Qt.rect(x, y, right - left, bottom - top);
    }

    function union(a: rect, b: rect): rect {
        const x = Math.min(a.x, b.x), y = Math.min(a.y, b.y);
        return Qt.rect(x, y, Math.max(a.right, b.right) - x, Math.max(a.bottom, b.bottom) - y);
    }

    // Of the ways that keep the hand on the screen, the one whose hand hides the least of the words beside the target,
    // and then the least of its own caption; between ways alike, the earlier. A target that the whole hand fits on, such
    // as a monster, is touched at its middle, so that the hand lies on it; only a smaller one, such as a tab, may be
    // touched at its edge from beside it, halfway along the edge first. Off the middle, a third of the way along, the
    // hand that touches a tab in a row of tabs lies level with the icons, or above the row beside the title, and leaves
    // every caption in sight.
    function leastCovering(): var {
        const target = spotlight.target;
        const large = target.width >= handBox.right - handBox.left && target.height >= handBox.bottom - handBox.top;
        const middles = fromAbove ? ["above", "below"] : ["below", "above"];
        const sides = large ? middles : middles.concat(fromAbove ? ["over", "under", "right", "left"]
                                                                 : ["under", "over", "right", "left"]);
        const ways = [];
        const add = (way, along) => {
            ways.push({ way, leftward: fromLeft, along });
            if (way !== "right" && way !== "left")
                ways.push({ way, leftward: !fromLeft, along });
        };
        for (const way of sides)
            add(way, 0.5);
        for (const way of sides.filter(way => !middles.includes(way)))
            for (const along of [1 / 3, 2 / 3])
                add(way, along);
        const overlap = (a, b) => Math.max(0, Math.min(a.right, b.right) - Math.max(a.x, b.x)) *
                                  Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.y, b.y));
        const hidden = (area, words) => words.reduce((sum, word) => sum + overlap(area, word), 0);
        // The wrist may leave the screen a little.
        const spill = hand.size / 4;
        const onScreen = area => area.x >= -spill && area.y >= -spill && area.right <= Display.width + spill &&
                                 area.bottom <= Display.height + spill;
        let best = ways[0], least = [Infinity, Infinity];
        for (const choice of ways) {
            const area = handAt(tipFor(choice.way, choice.along), choice.way, choice.leftward, inkBox);
            const covered = onScreen(area) ? [hidden(area, spotlight.words), hidden(area, spotlight.caption)]
                                           : [Infinity, Infinity];
            if (covered[0] < least[0] || (covered[0] === least[0] && covered[1] < least[1])) {
                best = choice;
                least = covered;
            }
        }
        return best;
    }

    objectName: "Finger"
    x: tip.x + (drags ? travel * (spotlight.to.x - spotlight.from.x) : 0)
    y: tip.y + (drags ? travel * (spotlight.to.y - spotlight.from.y) : 0)
    visible: gesture !== "None"
    onGestureChanged: if (play.running) play.restart()

    // Where the glass is touched: under the tip, or on the edge of the target beside it.
    Plate {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: finger.pose === "right" ? finger.handBox.top
                                      : finger.pose === "left" ? -finger.handBox.top : 0
        anchors.verticalCenterOffset: finger.pose === "under" ? finger.handBox.top
                                    : finger.pose === "over" ? -finger.handBox.top : 0
        width: 110
        height: width
        visible: !finger.arrow
        color: Style.white
        radius: width / 2
        opacity: 0.55 * finger.touch
        scale: 0.4 + 0.6 * finger.touch
    }

    // Its tip is on the origin.
    Item {
        visible: !finger.arrow
        rotation: finger.pose === "right" ? -90 : finger.pose === "left" ? 90 : 0
        transform: Scale {
            xScale: finger.leftward && !finger.rotated ? -1 : 1
            yScale: finger.raised ? -1 : 1
        }

        Picture {
            id: hand

            objectName: "Hand"
            x: -0.25 * size + 26 * (1 - finger.touch)
            y: -0.14 * size + 36 * (1 - finger.touch)
            size: 180
            sprite: "field/finger"
            scale: 1.08 - 0.12 * finger.touch
        }
    }

    Picture {
        id: arrowAnimation

        // How far it rises off the target and back.
        readonly property real bob: 30
        readonly property real away: finger.spotlight.target.height / 2 + bob * (1 - finger.touch)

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
