import QtQuick
import Delvewick.Ui

// Strolls up and down a `lane`, resting at each end. `quirk` picks the looks, the pace and the starting point.
Item {
    id: villager

    required property real lane
    required property real quirk
    property real time
    readonly property real lap: (time + quirk) % 1
    // The swing overshoots the lane, and what is cut off is the rest.
    readonly property real swing: Math.max(-1, Math.min(1, 1.6 * (Math.abs(4 * lap - 2) - 1)))
    readonly property real stride: Math.abs(swing) < 1 ? Math.sin(lap * 60 * Math.PI) : 0

    x: (lane - width) * (swing + 1) / 2
    width: 96
    height: 96

    NumberAnimation on time {
        running: villager.visible
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: 13000 + 7000 * villager.quirk
    }

    Picture {
        y: -5 * Math.abs(villager.stride)
        size: villager.width
        sprite: "village/villager_" + Math.floor(villager.quirk * 60) % 6
        mirrored: villager.lap < 0.5
        rotation: 5 * villager.stride
        transformOrigin: Item.Bottom
    }
}
