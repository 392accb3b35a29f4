import QtQuick
import Delvewick.Ui

// Words on slate, where the bright colours of amounts can be read.
Panel {
    property alias text: words.text
    property alias size: words.size

    height: words.height + 2 * Style.gap + Style.gapSmall
    sunken: true
    color: Style.slate
    outlineColor: Style.outline

    Label {
        id: words

        objectName: "Description"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.gap
        wrap: true
        size: Style.textLarge
        color: Style.white
    }
}
