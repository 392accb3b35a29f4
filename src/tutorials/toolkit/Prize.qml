import QtQuick
import Delvewick.Ui

// A walkthrough's gift, shining above its name.
Stack {
    id: prize

    required property string sprite
    required property string text
    property real size: 400

    spacing: 0
    onVisibleChanged: if (visible) sparks.play()

    Item {
        width: prize.size
        height: prize.size

        Rays { anchors.centerIn: parent; size: prize.size * 1.1 }
        Picture { anchors.centerIn: parent; sprite: prize.sprite; size: prize.size * 0.62; Pulse {} }
        Burst { id: sparks; anchors.centerIn: parent; sprite: "field/star"; count: 10; reach: prize.size * 0.8 }
    }

    Label { maximumWidth: prize.size; size: Style.textLarge; text: prize.text }
}
