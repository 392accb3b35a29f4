import QtQuick
import Delvewick.Ui

// A balance: its icon and amount on a dark pill. The icon hops when the amount changes.
Item {
    id: counter

    property string icon
    property string text
    property color textColor: Style.white
    // Shows a plus at the far end, for a counter that sits in a button leading to a shop.
    property bool plus: false

    implicitWidth: 290
    implicitHeight: 84
    onTextChanged: if (visible) hop.restart()

    Plate {
        anchors { fill: parent; margins: 6 }
        color: Style.shade
        outlineColor: Style.outline
        outline: 4
        radius: height / 2
    }

    MirrorRow {
        anchors.fill: parent
        spacing: 4
        stretch: amount

        Picture { id: emblem; sprite: counter.icon; size: counter.height }
        Label { id: amount; text: counter.text; size: counter.height / 2; color: counter.textColor }
        Item {
            width: counter.plus ? counter.height * 0.76 : Style.gap
            height: width

            Picture { anchors { fill: parent; margins: 9 } sprite: counter.plus ? "icons/plus" : "" }
        }
    }

    NumberAnimation { id: hop; target: emblem; property: "scale"; from: 1.2; to: 1; duration: Style.spring }
    FreshNumber { value: counter.text }
}
