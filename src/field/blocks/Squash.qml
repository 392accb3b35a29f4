import QtQuick

// A transform that flattens its item onto its foot at `play()` and lets it spring back.
Scale {
    id: squash

    required property Item body
    property real amount: 0

    readonly property NumberAnimation rebound: NumberAnimation {
        target: squash
        property: "amount"
        to: 0
        duration: 520
        easing { type: Easing.OutElastic; period: 0.45 }
    }

    // A negative strength stretches instead.
    function play(strength: real) {
        rebound.from = strength;
        rebound.restart();
    }

    origin { x: body.width / 2; y: body.height * 0.9 }
    xScale: 1 + amount
    yScale: 1 - amount
}
