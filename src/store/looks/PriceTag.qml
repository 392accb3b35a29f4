import QtQuick
import Delvewick.Ui

// A small pill with a few words, and perhaps a picture before them.
Plate {
    id: tag

    property string text
    property string icon
    property real textSize: Style.textSmall

    width: face.width + 2 * Style.gap
    height: textSize * 1.7
    visible: text !== ""
    color: Style.shade
    outlineColor: Style.outline
    outline: 4
    radius: height / 2

    MirrorRow {
        id: face

        anchors.centerIn: parent
        spacing: Style.gapSmall

        Picture { visible: sprite !== ""; sprite: tag.icon; size: tag.textSize * 1.25 }
        Label { text: tag.text; size: tag.textSize; outlined: true }
    }
}
