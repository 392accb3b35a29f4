import QtQuick
import Delvewick.Ui

// A price on the lane below a plot. It turns green once the player can pay.
Plate {
    id: tag

    property string icon
    property string text
    property bool inviting: false

    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -Style.gap }
    width: row.width + 2 * Style.gap
    height: 68
    color: inviting ? Style.emerald : Style.shade
    outlineColor: Style.outline
    outline: 4
    radius: height / 2

    MirrorRow {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Picture { sprite: tag.icon; size: 56 }
        Label { visible: text !== ""; text: tag.text; outlined: true }
    }
}
