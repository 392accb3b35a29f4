pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// The village: a long hillside to swipe along, under its balances and the way back.
Item {
    id: screen

    // What is placed in `map` scrolls with the buildings.
    readonly property alias map: map
    readonly property alias rail: rail
    // The balances that follow the goods along the top. They lead into the store, so the main screen supplies them.
    property alias balances: balances.guests
    // The stretch of the map that is worth drawing. It moves in steps, so that a swipe disturbs few bindings.
    readonly property int step: 120
    readonly property int nearLeft: step * Math.floor(-map.x / step)
    readonly property int nearRight: nearLeft + width + step

    function isNear(item: Item): bool {
        return visible && item.x < nearRight && item.x + item.width > nearLeft;
    }

    function isDealt(plot: Item): bool {
        return isNear(plot) && view.dealing && plot.y < dealer.share * map.height;
    }

    objectName: "Village"
    anchors.fill: parent
    visible: false
    clip: true

    // It begins again each time the view starts dealing.
    Dealer { id: dealer; objectName: "VillageDealer"; visible: view.dealing }
    VillageView { id: view; onEntered: arrival.restart() }
    SplineSnapping { id: rail; snapPositions: view.rail; positionOnSpline: 0.75; swipeMultiplier: 0.4 }
    VillageNotificationHelper { balance: VillageNotificationHelper.Goods; iconSprite: "icons/goods" }
    VillageNotificationHelper { balance: VillageNotificationHelper.Emeralds; iconSprite: "icons/emerald" }

    MouseArea {
        id: swipe

        objectName: "VillageMap"
        anchors.fill: parent
        drag { target: finger; axis: Drag.XAxis; filterChildren: true }
        drag.onActiveChanged: if (!drag.active) rail.SnapToClosest()

        // Dragged in the map's place: only its steps count.
        Item {
            id: finger

            property real lastX: 0

            onXChanged: {
                rail.OnDragDelegate(x - lastX);
                lastX = x;
            }
        }

        Item {
            id: map

            // Whole pixels, or seams would show between the tiles.
            x: Math.round((screen.width / 2 - rail.camera.x) * Display.pixelsPerUnit) / Display.pixelsPerUnit
            y: screen.height / 2 - rail.camera.y
            width: view.mapSize.width
            height: view.mapSize.height

            Repeater {
                model: view.tiles

                Picture {
                    id: tile

                    required property var modelData

                    x: modelData.area.x
                    y: modelData.area.y
                    width: modelData.area.width + 3
                    height: modelData.area.height + 3
                    visible: screen.isNear(tile)
                    preload: x < screen.nearRight + screen.width && x + width > screen.nearLeft - screen.width
                    fit: Picture.Stretch
                    sprite: modelData.sprite
                }
            }

            Repeater {
                model: view.plots

                BuildingPlot {
                    id: plot

                    visible: !premium || view.islandsOn
                    near: screen.isNear(plot)
                    dealt: screen.isDealt(plot)
                }
            }

            Repeater {
                model: view.collectiblePlots

                CollectiblePlot { id: landmark; near: screen.isNear(landmark); dealt: screen.isDealt(landmark) }
            }
        }
    }

    Flock { y: map.y + 470; width: parent.width; drift: map.x }

    MirrorRow {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Style.gapSmall }

        GoodsCounter {}
        MirrorRow { id: balances }
    }

    GameButton {
        objectName: "VillageExitButton"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Style.gap }
        icon: "icons/quarry"
        text: Loc.Text("Village.ToQuarry")
        onClicked: view.Hide()
    }

    Rectangle {
        anchors.fill: parent
        visible: arrival.running
        color: Style.parchment

        NumberAnimation on opacity { id: arrival; running: false; from: 0.8; to: 0; duration: Style.spring }
    }
}
