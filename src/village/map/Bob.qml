import QtQuick

// A transform that bobs up and down for as long as it is `running`.
Translate {
    id: bob

    required property bool running
    readonly property Animation motion: SequentialAnimation {
        running: bob.running
        loops: Animation.Infinite

        NumberAnimation { target: bob; property: "y"; to: -16; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { target: bob; property: "y"; to: 0; duration: 520; easing.type: Easing.InOutSine }
    }
}
