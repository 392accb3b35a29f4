import QtQuick
import Delvewick.Ui

// A flash and a ring of stars over a merge.
BlockEffect {
    id: effect

    count: 10
    sprite: "field/star"
    reach: width * 1.1

    Picture {
        anchors.fill: parent
        visible: effect.playing
        sprite: "field/glow"
        scale: 1 + 2 * effect.progress
        opacity: Math.max(0, 1 - 1.6 * effect.progress)
    }
}
