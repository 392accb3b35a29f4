import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

// The window that prizes slide through. Hand `roulette` to C++ as a RouletteController.
Panel {
    id: reel

    readonly property alias roulette: roulette
    property alias prizes: roulette.prizes

    objectName: "RouletteReel"
    implicitWidth: 760
    implicitHeight: 420
    sunken: true
    color: Style.slate
    outlineColor: Style.amber
    outline: 12
    radius: Style.radiusLarge

    RouletteController {
        id: roulette

        rightXCoord: (reel.width + image.width) / 2
        leftXCoord: -(reel.width + image.width) / 2
        onTicked: Sound.Play("roulette_tick")
    }

    Item {
        anchors { fill: parent; margins: reel.outline }
        clip: true

        Rays {
            id: shining

            anchors.centerIn: parent
            visible: roulette.shining
            size: reel.height * 1.4
            color: Style.gold
            onVisibleChanged: if (visible) sparks.play()
        }
        Picture {
            id: image

            anchors { centerIn: parent; horizontalCenterOffset: roulette.imageX }
            size: reel.height * 0.6
            sprite: roulette.image

            Pulse { running: roulette.shining }
            Label {
                objectName: "Amount"
                anchors { right: parent.right; bottom: parent.bottom; margins: -Style.gap }
                text: roulette.amount
                size: Style.textHuge
                outlined: true
                opacity: roulette.blurred ? 0.6 : 1
            }
        }
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -18; size: 80; sprite: "icons/arrow_down" }
    Burst { id: sparks; anchors.centerIn: parent; count: 18; reach: 380; duration: 900 }
}
