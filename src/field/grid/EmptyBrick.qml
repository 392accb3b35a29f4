import QtQuick
import Delvewick.Ui

// One open cell. The rims of neighbouring cells overlap into one board.
Item {
    id: cell

    readonly property real rim: 18

    // It lies beneath all the cells, and is no rounder than it is wide, so that the board's edge runs straight.
    Plate {
        parent: cell.parent
        x: cell.x - cell.rim
        y: cell.y - cell.rim
        z: -1
        width: cell.width + 2 * cell.rim
        height: cell.height + 2 * cell.rim
        visible: cell.visible
        color: Style.field
        radius: cell.rim
    }

    Picture {
        anchors { fill: parent; margins: 2 }
        sprite: Style.dark ? "field/tile_dark" : "field/tile_light"
    }
}
