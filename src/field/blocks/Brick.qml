import QtQuick
import Delvewick.Ui
import Delvewick.Field

// A block or chest on the field.
Item {
    id: block

    readonly property int idleSortingOrder: 1
    readonly property int selectedSortingOrder: 100

    objectName: "Brick"
    z: brick.dragged ? selectedSortingOrder : idleSortingOrder

    BrickController {
        id: brick

        moveDuration: 0.06
        onSpawned: appear.restart()
        onLanded: squash.play(0.3)
        onOpened: pop.restart()
        onMerged: {
            pop.restart();
            squash.play(-0.25);
        }
        onBlinked: if (!dragged) squash.play(0.07)
        onPaid: amount => coin.show(amount)
    }

    Plate {
        objectName: "Highlight"
        anchors { fill: parent; margins: 8 }
        visible: brick.highlight
        color: Style.gold
        outlineColor: Style.white
        outline: Style.stroke
        radius: width * 0.2
    }

    Plate {
        id: shadow

        x: block.width * 0.15
        y: block.height * 0.72
        width: block.width * 0.7
        height: block.height * 0.22
        visible: brick.dragged
        color: Style.slate
        opacity: 0.3
        radius: height / 2
    }

    Item {
        id: body

        y: brick.dragged ? -0.14 * height : 0
        width: block.width
        height: block.height
        transform: Squash { id: squash; body: body }

        Behavior on y { NumberAnimation { duration: Style.quick; easing.type: Easing.OutCubic } }

        Pulse { running: brick.highlight; period: 600 }

        Picture {
            id: picture

            anchors.centerIn: parent
            size: block.width * 0.84
            sprite: brick.open ? brick.iconImage : brick.boxImage
        }
    }

    Label {
        objectName: "ChestTimer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: text !== ""
        text: brick.timerText
        outlined: true
    }

    CoinPop { id: coin; x: block.width / 2; y: 90 }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => mouse.accepted = brick.Press(mapToItem(block.parent, mouse.x, mouse.y))
        onPositionChanged: mouse => brick.Move(mapToItem(block.parent, mouse.x, mouse.y))
        onReleased: mouse => brick.Release(mapToItem(block.parent, mouse.x, mouse.y))
        onCanceled: brick.CancelDrag()
    }

    NumberAnimation { id: appear; target: body; property: "opacity"; from: 0; to: 1; duration: Style.quick }
    NumberAnimation {
        id: pop

        target: picture
        property: "scale"
        from: 0.3
        to: 1
        duration: Style.spring
        easing { type: Easing.OutBack; overshoot: 3 }
    }
}
