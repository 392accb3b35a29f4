import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// Picks a number between `from` and `to`. It shows `value`; whoever handles `moved` changes that.
Button {
    id: slider

    property real from: 0
    property real to: 1
    property real step: 1
    property real value: 0
    readonly property real share: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    readonly property real travel: width - knob.width

    signal moved(real value)

    function slideTo(x: real) {
        const along = Math.max(0, Math.min(1, (x - knob.width / 2) / travel));
        const exact = (Loc.rightToLeft ? 1 - along : along) * (to - from);
        const picked = Math.min(to, from + (step > 0 ? Math.round(exact / step) * step : exact));
        if (picked !== value)
            moved(picked);
    }

    implicitWidth: 600
    implicitHeight: Style.touch

    ProgressBar {
        anchors.centerIn: parent
        width: slider.travel + height
        height: 44
        value: slider.share
        animated: false
        color: slider.interactable ? Style.amber : Style.stone
    }

    Knob {
        id: knob

        x: slider.travel * (Loc.rightToLeft ? 1 - slider.share : slider.share)
        anchors.verticalCenter: parent.verticalCenter
        scale: finger.pressed ? 1.12 : 1
    }

    MouseArea {
        id: finger

        anchors.fill: parent
        enabled: slider.interactable
        preventStealing: true
        onPressed: mouse => slider.slideTo(mouse.x)
        onPositionChanged: mouse => slider.slideTo(mouse.x)
    }
}
