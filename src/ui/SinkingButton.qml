import QtQuick
import Delvewick.Engine

// A button with no look of its own that sinks and clicks: the base for pressable cards, rows and pictures.
Button {
    id: button

    property string sound: "click"

    transform: Scale {
        origin.x: button.width / 2
        origin.y: button.height * 0.75
        xScale: button.down ? 0.95 : 1
        yScale: button.down ? 0.92 : 1
    }
    onClicked: if (sound !== "") Sound.Play(sound)
}
