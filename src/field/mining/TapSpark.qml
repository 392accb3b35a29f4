import QtQuick
import Delvewick.Ui

// Chips that fly from under the finger. It plays when shown, then hides and so returns to its pool.
Item {
    id: spark

    onVisibleChanged: if (visible) chips.play()

    Picture {
        anchors.centerIn: parent
        sprite: "field/spark"
        size: 170
        scale: Math.max(0, 1 - 3 * chips.progress)
        rotation: 90 * chips.progress
    }

    Burst {
        id: chips

        colors: [Style.stone, Style.gold, Style.white]
        count: 6
        reach: 190
        duration: 600
        onProgressChanged: if (progress === 1) spark.visible = false
    }
}
