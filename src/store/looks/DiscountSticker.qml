import QtQuick
import Delvewick.Ui

// A round sticker that shouts a discount.
Panel {
    id: sticker

    property string text
    property real size: 190

    width: size
    height: size
    visible: text !== ""
    rotation: 10
    color: Style.coral
    outlineColor: Style.outline
    outline: Style.stroke
    radius: size / 2
    glossy: true

    Pulse {}
    Label {
        objectName: "Discount"
        anchors { centerIn: parent; verticalCenterOffset: -4 }
        maximumWidth: sticker.size - Style.gap
        text: sticker.text
        size: sticker.size * 0.32
        outlined: true
    }
}
