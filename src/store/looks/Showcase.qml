import QtQuick
import Delvewick.Ui
import Delvewick.Store

// A product in the spotlight.
Item {
    id: showcase

    property string sprite
    property string amount
    property string discount
    property real size: 360

    width: 760
    height: size * 1.2

    Rays { anchors.centerIn: parent; size: showcase.size * 1.5 }
    Picture {
        anchors.centerIn: parent
        sprite: showcase.sprite
        size: showcase.size

        Pulse { strength: 0.04; period: 2200 }
    }
    Label {
        objectName: "Amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: showcase.amount
        size: Style.textHuge
        outlined: true
    }
    DiscountSticker { x: parent.width - width; y: Style.gap; text: showcase.discount }
}
