pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// A few birds that cross the sky again and again. They move with a part of the map's `drift`, as far things do.
Item {
    id: flock

    required property real drift
    property real time
    readonly property real round: 2 * width

    NumberAnimation on time { running: flock.visible; loops: Animation.Infinite; from: 0; to: 1; duration: 26000 }

    Repeater {
        model: 3

        Picture {
            id: bird

            required property int index
            readonly property real travelled: flock.time * flock.round + flock.drift * 0.6 + index * 70

            x: (travelled % flock.round + flock.round) % flock.round - width
            y: (index % 2) * 44 + index * 10
            size: 64
            sprite: "village/bird"
            transform: Scale { origin.y: 40; yScale: 0.6 + 0.4 * Math.sin(flock.time * 80 * Math.PI + bird.index) }
        }
    }
}
