import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// Shows what Toasts is given, over the whole scene.
Item {
    id: layer

    readonly property rect reserved: Toasts.reserved
    readonly property bool crowded: Toasts.overPopup || reserved.height > 0
    // What toasts keep clear of: the guide's words and the numbers that have just changed.
    readonly property var keptClear: [
        ...(reserved.height > 0 ? [reserved] : []),
        ...Toasts.changing.filter(counter => counter.visible)
                          .map(counter => layer.mapFromItem(counter, 0, 0, counter.width, counter.height))
    ]

    // Where a band of toasts this high, from `left` to `right`, goes that would like to be at `top`: as high as it can
    // be there or lower, meeting nothing that it keeps clear of.
    function clearOf(top: real, extent: real, left: real, right: real): real {
        let y = top;
        for (let moved = true; moved;) {
            moved = false;
            for (const area of keptClear) {
                if (area.x < right && left < area.x + area.width && area.y < y + extent && y < area.y + area.height) {
                    y = area.y + area.height + Style.gapSmall;
                    moved = true;
                }
            }
        }
        return y;
    }

    objectName: "ToastLayer"
    anchors.fill: parent
    opacity: Toasts.paused ? 0 : 1

    ToastLane {
        style: "ScreenCenterAlert"
        y: layer.height * 0.36
        width: layer.width
        stay: 1500
        waitsForPopups: true

        look: ToastLook {
            id: news

            width: headline.width + 160
            height: 170

            Rays { anchors.centerIn: parent; size: 640; color: Style.gold }
            Panel {
                anchors.fill: parent
                color: Style.sky
                outlineColor: Style.outline
                outline: 8
                radius: Style.radiusLarge
                lip: 18
                glossy: true
            }
            Label {
                id: headline

                anchors { centerIn: parent; verticalCenterOffset: -8 }
                maximumWidth: 820
                text: news.text
                size: Style.textHuge
                outlined: true
            }
            Burst {
                anchors.centerIn: parent
                sprite: "icons/star"
                reach: 520
                duration: 1100
                Component.onCompleted: play()
            }
        }
    }

    // A popup or the guide leaves no room at the side, so these then shrink into a row along the top edge: in the
    // corner where the language begins, or else in the other one, or else below what they keep clear of.
    ToastLane {
        readonly property real shown: width * scale
        readonly property real extent: height * scale
        readonly property bool startOpen: layer.clearOf(rowTop, extent, startLeft, startLeft + shown) === rowTop
        readonly property bool endOpen: layer.clearOf(rowTop, extent, endLeft, endLeft + shown) === rowTop
        readonly property real startLeft: Loc.rightToLeft ? layer.width - Style.gap - shown : Style.gap
        readonly property real endLeft: Loc.rightToLeft ? Style.gap : layer.width - Style.gap - shown
        readonly property bool atLeft: (startOpen || !endOpen) !== Loc.rightToLeft
        readonly property int rowTop: 4

        style: "HorizontalAlert"
        x: atLeft ? Style.gap : layer.width - width - Style.gap
        y: !layer.crowded ? layer.height * 0.26
           : startOpen || endOpen ? rowTop
           : layer.clearOf(rowTop, extent, startLeft, startLeft + shown)
        horizontal: layer.crowded
        mirrored: layer.crowded && Loc.rightToLeft
        scale: layer.crowded ? 0.55 : 1
        transformOrigin: atLeft ? Item.TopLeft : Item.TopRight
        capacity: 4

        look: ToastLook {
            id: quest

            readonly property bool finished: variation === 1

            width: 250
            height: 136

            Panel {
                anchors.fill: parent
                color: quest.finished ? Style.emerald : Style.panel
                outlineColor: Style.outline
                outline: Style.stroke
                glossy: quest.finished
            }
            MirrorRow {
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                spacing: Style.gapSmall

                Picture { sprite: quest.finished ? "icons/check" : "icons/tasks"; size: 80 }
                Picture { sprite: quest.sprite; size: 104 }
            }
        }
    }

    ToastLane {
        style: "VillageAlerts"
        y: layer.clearOf(layer.height * 0.16, height, 0, width)
        width: layer.width

        look: ToastLook {
            id: warning

            width: sentence.width + 2 * Style.margin
            height: sentence.height + 2 * Style.gap

            Plate {
                anchors.fill: parent
                color: Style.slate
                outlineColor: warning.variation === 5 ? Style.coral : Style.amber
                outline: Style.stroke
                radius: Style.radius
            }
            MirrorRow {
                id: sentence

                anchors.centerIn: parent

                Picture { sprite: warning.sprite || "icons/alert"; size: 80 }
                Label { maximumWidth: 760; wrap: true; text: warning.text; color: Style.white }
            }
        }
    }

    ToastLane {
        style: "VillageHorizontalAlert"
        y: layer.clearOf(layer.height * 0.25, height, 0, width)
        width: layer.width
        capacity: 3
        stay: 1200

        look: ToastLook {
            id: balance

            readonly property bool spent: variation === 1

            width: change.width + 2 * Style.margin
            height: 104

            Plate { anchors.fill: parent; color: Style.shade; radius: height / 2 }
            MirrorRow {
                id: change

                anchors.centerIn: parent
                spacing: Style.gapSmall

                Picture { visible: sprite !== ""; sprite: balance.sprite; size: 80 }
                Label {
                    text: balance.text
                    size: Style.textLarge
                    color: balance.spent ? Style.coral : Style.emerald
                }
            }
        }
    }
}
