pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Village

// A collectible building on the map, marked with the block that its next stage waits for.
Plot {
    id: plot

    objectName: name + " Plot"

    CollectibleBuildingBehaviour { id: site; building: plot.name }
    CollectibleBuildingIconSetter { id: standing; stage: site.standingStage }
    CollectibleBuildingIconSetter { id: coming; stage: site.nextStage }
    CollectibleOrderItem {
        id: order

        building: plot.name
        button: door
        onPopupRequested: name => VillageWindows.Open(name)
    }

    SinkingButton {
        id: door

        objectName: plot.name
        anchors.fill: parent
        onClicked: if (!order.ordered) VillageWindows.Open(plot.name)

        Repeater {
            model: plot.seen ? 1 : 0

            PlotPicture {
                id: picture

                readonly property bool afloat: plot.name === "SeaFort"

                visible: plot.near
                sprite: standing.buildingImage || (afloat ? "village/bridge_plot" : "village/plot")
                promise: site.standingStage === "" ? coming.iconImage : ""
                inhabited: site.standingStage !== "" && !afloat
                quirk: plot.quirk

                Picture { anchors.fill: parent; sprite: site.underway ? "village/scaffold" : "" }
                OrderMarker {
                    x: picture.width - 70
                    y: picture.height - 70
                    visible: site.nextStage !== ""
                    block: order.ordered ? order.gate : "icons/hammer"
                    known: order.icon || !order.ordered
                    open: order.arrow || !order.ordered
                    progress: site.underway ? site.blocksProgress : 0
                }
            }
        }
    }
}
