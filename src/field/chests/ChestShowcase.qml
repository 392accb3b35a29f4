import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A chest in a blaze of light. It breathes while it waits, can rattle, and lets its prize rise when it opens.
Item {
    id: showcase

    required property string chest
    property bool rattling: false
    property bool open: false
    property string prize

    implicitWidth: 520
    implicitHeight: 460
    onOpenChanged: {
        if (!open)
            return;
        sparks.play();
        Sound.Play("reward");
    }

    Rays { anchors.centerIn: parent; size: 500 }

    Picture {
        id: box

        anchors.centerIn: parent
        anchors.verticalCenterOffset: showcase.open ? 50 : 0
        size: 360
        sprite: showcase.chest + (showcase.open ? "_open" : "")

        Pulse { running: !showcase.rattling && !showcase.open; strength: 0.05 }

        SequentialAnimation on rotation {
            running: showcase.rattling && showcase.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 7; duration: 50 }
            NumberAnimation { to: -7; duration: 100 }
            NumberAnimation { to: 0; duration: 50 }
        }
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -100 * scale
        size: 240
        sprite: showcase.prize
        scale: showcase.open ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 2 * Style.spring; easing.type: Easing.OutBack } }
    }

    Burst { id: sparks; anchors.centerIn: parent; count: 18; reach: 380 }
}
