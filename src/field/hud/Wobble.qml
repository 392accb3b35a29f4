import QtQuick

// Shakes its target's head: no.
NumberAnimation {
    property: "rotation"
    from: 14
    to: 0
    duration: 700
    easing { type: Easing.OutElastic; period: 0.22 }
}
