import QtQuick
import Delvewick.Ui

// One open cell. The rims of neighbouring cells overlap into one board.
Item {
    id: cell

    readonly property real rim: 8

    Plate {
        anchors { fill: parent; margins: -cell.rim }
        color: Style.dark ? Style.slate : Style.plum
        radius: 3.4 * cell.rim
    }

    Picture {
        anchors { fill: parent; margins: cell.rim - 2 }
        sprite: Style.dark ? "field/tile_dark" : "field/tile_light"
    }
}
