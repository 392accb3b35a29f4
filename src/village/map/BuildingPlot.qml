pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Village

// A plain building on the map, with its harvest or its market stall.
Plot {
    id: plot

    readonly property bool premium: modelData.island !== ""

    objectName: name

    BuildingBehaviour {
        id: site

        building: plot.name
        disableOnBuilt: plot.name === plot.modelData.bridge
        openButton: door
    }

    PopupOpenBehaviour {
        id: crossing

        islandId: plot.modelData.island
        bridgeInfo: plot.modelData.bridgeInfo
        popupName: plot.name
        islandPopupName: plot.modelData.island
        bridgePopupName: plot.modelData.bridge
        onPopupRequested: name => VillageWindows.Open(name)
    }

    SinkingButton {
        id: door

        objectName: plot.name === "1st Garden" ? "GardenButton" : plot.name + " Button"
        anchors.fill: parent
        onClicked: plot.premium ? crossing.OnClick() : VillageWindows.Open(plot.name)

        Repeater {
            model: plot.seen ? 1 : 0

            PlotPicture {
                visible: plot.near
                sprite: site.sprite
                promise: site.standing || site.underway ? "" : site.nextSprite
                inhabited: site.standing && !plot.premium
                quirk: plot.quirk

                PlotTag {
                    visible: !site.standing && !site.underway
                    icon: site.cutOff ? "icons/lock" : site.requiresEmeralds ? "icons/emerald" : "icons/brick"
                    text: site.cutOff ? "" : site.price
                    inviting: site.affordable && !site.cutOff
                }
                ProgressBar {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                    width: 220
                    height: 52
                    visible: site.underway
                    color: Style.amber
                    value: site.progress
                    text: site.progressText
                }
                Picture {
                    id: upgrade

                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 70 }
                    size: 72
                    visible: site.icon && site.standing && site.affordable
                    sprite: "icons/arrow_up"
                    transform: Bob { running: upgrade.visible }
                }
            }
        }
    }

    Repeater {
        model: plot.modelData.produces ? 1 : 0

        Harvest { anchors.fill: parent; visible: site.standing; building: plot.name; near: plot.near }
    }

    Repeater {
        model: site.trades ? 1 : 0

        Bubble {
            objectName: "StallButton"
            y: 40
            size: Style.touch
            icon: "icons/market"
            onClicked: VillageWindows.OpenMarket(plot.name)
        }
    }
}
