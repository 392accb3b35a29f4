import QtQuick
import Delvewick.Ui

// Slowly turning light, to stand behind a prize.
RayFan {
    id: rays

    property real size: 560

    implicitWidth: size
    implicitHeight: size
    color: Style.glow

    NumberAnimation on rotation {
        running: rays.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 24000
    }
}
