import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// Shows what Toasts is given, over the whole scene.
Item {
    id: layer

    readonly property rect reserved: Toasts.reserved
    readonly property bool crowded: Toasts.overPopup || reserved.height > 0

    // Where a toast this high goes that would like to be at `top`.
    function clearOfReserved(top: real, extent: real): real {
        return top + extent > reserved.top && top < reserved.bottom ? reserved.bottom + Style.gap : top;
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

    // A popup or the guide leaves no room at the side, so these then shrink into a row along the top edge.
    ToastLane {
        style: "HorizontalAlert"
        x: Loc.rightToLeft ? layer.width - width - Style.gap : Style.gap
        y: layer.crowded ? 4 : layer.height * 0.26
        horizontal: layer.crowded
        mirrored: layer.crowded && Loc.rightToLeft
        scale: layer.crowded ? 0.55 : 1
        transformOrigin: Loc.rightToLeft ? Item.TopRight : Item.TopLeft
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
        y: layer.clearOfReserved(layer.height * 0.16, height)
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
        y: layer.clearOfReserved(layer.height * 0.25, height)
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
                    text: (balance.spent ? "-" : "+") + balance.text
                    size: Style.textLarge
                    color: balance.spent ? Style.coral : Style.emerald
                }
            }
        }
    }
}
