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

        // Bands of the screen that the bubble must leave in sight: what the spotlight names, and the finger.
        readonly property var clear: [...view.spotlight.clear, finger.area].filter(area => area.height > 0)
        readonly property var place: {
            const spot = view.spotlight;
            const full = view.bubbleTop(clear, spot.words, spot.sheet, spot.target, fullHeight);
            if (full !== null)
                return { top: full, compact: false };
            const small = view.bubbleTop(clear, spot.words, spot.sheet, spot.target, compactHeight);
            if (small !== null)
                return { top: small, compact: true };
            return { top: view.lastResort(spot.target, fullHeight), compact: false };
        }

        anchors.horizontalCenter: parent.horizontalCenter
        y: place.top
        compact: place.compact
        text: view.spotlight.messageText
        next: view.spotlight.next
    }

    Binding {
        target: Toasts
        property: "reserved"
        value: message.visible ? Qt.rect(message.x, message.y, message.width, message.height) : Qt.rect(0, 0, 0, 0)
    }

    PointingFinger { id: finger; spotlight: view.spotlight }

    // Where a bubble this high goes: just above or below one of the areas that it keeps clear of, meeting none of them,
    // and as near the target as it can be, below it where there is room. It would rather leave the popup's sheet in
    // sight, where the screen has room beside it, and then the words beside the target. With nothing to keep clear of,
    // it waits low on the screen. Null where it meets something wherever it goes.
    function bubbleTop(clear: var, words: var, sheet: rect, target: rect, extent: real): var {
        if (clear.length === 0)
            return view.height - extent - 240;
        const lowest = view.height - extent - Style.gapSmall;
        const meets = (top, area) => top < area.y + area.height && top + extent > area.y;
        const placesClearOf = avoided => {
            const places = [];
            for (const area of sheet.height > 0 ? [...avoided, sheet] : avoided) {
                for (const top of [area.y + area.height + Style.margin, area.y - extent - Style.margin]) {
                    if (top >= Style.gapSmall && top <= lowest && !avoided.some(other => meets(top, other)))
                        places.push(top);
                }
            }
            return places;
        };
        const worded = placesClearOf([...clear, ...words]);
        const plain = placesClearOf(clear);
        const offSheet = places => places.filter(top => !meets(top, sheet));
        const choice = [offSheet(worded), offSheet(plain), worded, plain].find(places => places.length > 0);
        if (!choice)
            return null;
        const below = choice.filter(top => top >= target.y + target.height);
        const off = top => Math.abs(top + extent / 2 - (target.y + target.height / 2));
        return (below.length > 0 ? below : choice).reduce((best, top) => off(top) < off(best) ? top : best);
    }

    // Just below the target, or as low as the screen lets it be.
    function lastResort(target: rect, extent: real): real {
        const lowest = view.height - extent - Style.gapSmall;
        return Math.max(Style.gapSmall, Math.min(target.y + target.height + Style.margin, lowest));
    }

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
