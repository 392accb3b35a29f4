import QtQuick

// Makes its parent bob up and down for as long as it is `running` and showing.
Item {
    id: bob

    property bool running: true
    readonly property Translate lift: Translate {}

    Component.onCompleted: parent.transform = [lift]

    SequentialAnimation {
        running: bob.running && bob.visible
        loops: Animation.Infinite

        NumberAnimation { target: bob.lift; property: "y"; to: -16; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { target: bob.lift; property: "y"; to: 0; duration: 520; easing.type: Easing.InOutSine }
    }
}
