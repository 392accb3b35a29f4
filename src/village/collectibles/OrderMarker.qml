import QtQuick
import Delvewick.Ui
import Delvewick.Village

// The block that a collectible building's next stage waits for, drawn about this item's origin.
Item {
    id: marker

    property string block
    // Until then it shows a lock.
    property bool known: false
    property bool open: false
    property real progress: 0

    SetIcon { icon: icon; light: light; progressBar: bar; arrow: arrow }

    Picture { id: light; x: -110; y: -130; size: 220; visible: marker.open; sprite: "field/glow" }
    Plate {
        id: icon

        x: -52
        y: -72
        width: 104
        height: 104
        color: marker.open ? Style.white : Style.shade
        outlineColor: Style.outline
        outline: 5
        radius: height / 2

        Picture {
            anchors.centerIn: parent
            size: 72
            sprite: marker.known ? marker.block : "icons/lock"
            greyed: marker.known && !marker.open
        }
    }
    ProgressBar {
        id: bar

        x: -width / 2
        y: 44
        width: 150
        height: 32
        visible: marker.progress > 0
        color: Style.amber
        value: marker.progress
    }
    Item {
        id: arrow

        x: -width / 2
        y: -140
        width: 64
        height: 176
        visible: marker.open

        Picture { size: parent.width; sprite: "icons/arrow_up"; transform: Bob { running: arrow.visible } }
    }
}
