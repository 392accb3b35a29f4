pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// Chips, or small copies of `sprite`, that fly out from this item's centre and fall at each `play()`.
Item {
    id: burst

    property string sprite
    property list<color> colors: [Style.gold, Style.amber, Style.white]
    property int count: 12
    property real reach: 200
    property real chipSize: 34
    property alias duration: flight.duration
    readonly property alias playing: flight.running

    property real progress: 1
    property real turn: 0
    property bool primed: false

    signal finished

    function play() {
        primed = true;
        turn += 1;
        flight.restart();
    }

    onVisibleChanged: if (!visible) flight.complete()

    NumberAnimation {
        id: flight

        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 650
        onFinished: burst.finished()
    }

    Repeater {
        model: burst.primed ? burst.count : 0

        Item {
            id: chip

            required property int index
            readonly property real angle: burst.turn + index * 2 * Math.PI / burst.count
            // Steps of the golden ratio scatter the chips evenly without dice.
            readonly property real vigour: 0.55 + 0.45 * (index * 0.618 % 1)
            readonly property real distance: burst.reach * vigour * (1 - Math.pow(1 - burst.progress, 3))

            x: burst.width / 2 + Math.cos(angle) * distance
            y: burst.height / 2 + Math.sin(angle) * distance + burst.reach * 0.3 * burst.progress * burst.progress
            visible: burst.playing
            rotation: index * 47 + burst.progress * 200
            scale: vigour * Math.min(1, 2.5 * (1 - burst.progress))

            Plate {
                anchors.centerIn: parent
                width: burst.chipSize
                height: width
                visible: burst.sprite === ""
                color: burst.colors[chip.index % burst.colors.length]
                radius: width * 0.3
            }
            Picture { anchors.centerIn: parent; sprite: burst.sprite; size: burst.chipSize * 2 }
        }
    }
}
