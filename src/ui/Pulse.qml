import QtQuick

// Makes its parent breathe for as long as it is `running` and showing.
Item {
    id: pulse

    property bool running: true
    property real strength: 0.07
    property int period: 1100

    SequentialAnimation {
        running: pulse.running && pulse.visible
        loops: Animation.Infinite
        onStopped: if (pulse.parent) pulse.parent.scale = 1

        NumberAnimation {
            target: pulse.parent
            property: "scale"
            to: 1 + pulse.strength
            duration: pulse.period / 2
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: pulse.parent
            property: "scale"
            to: 1
            duration: pulse.period / 2
            easing.type: Easing.InOutSine
        }
    }
}
