import QtQuick
import Delvewick.Ui

// What a building does for the player.
Panel {
    property alias text: label.text

    implicitHeight: label.height + 2 * Style.gap + lip
    visible: text !== ""

    Label {
        id: label

        objectName: "Benefit"
        x: Style.gap
        y: Style.gap
        width: parent.width - 2 * x
        wrap: true
        size: Style.textLarge
        color: Style.goodInk
    }
}
