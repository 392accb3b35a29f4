pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// What stands on a plot, before the faint shape of what could. A villager comes with every finished building.
Item {
    id: plot

    property string sprite
    property string promise
    property bool inhabited: false
    property real quirk: 0

    objectName: "PlotPicture"
    anchors.fill: parent
    onSpriteChanged: if (visible) rise.restart()

    Picture { anchors.fill: parent; sprite: plot.promise; silhouette: true; silhouetteColor: Style.white; opacity: 0.4 }
    Picture {
        anchors.fill: parent
        sprite: plot.sprite
        transformOrigin: Item.Bottom

        NumberAnimation on scale {
            id: rise

            running: false
            from: 0.8
            to: 1
            duration: 2 * Style.spring
            easing.type: Easing.OutBack
        }
    }

    Repeater {
        model: plot.inhabited ? 1 : 0

        Villager { y: plot.height - 48; lane: plot.width; quirk: plot.quirk }
    }
}
