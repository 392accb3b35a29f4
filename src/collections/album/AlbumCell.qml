pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Collections

// The place of one entry of the album.
SinkingButton {
    id: cell

    required property CollectionItem entry
    required property bool card
    required property bool near
    property bool made: false

    objectName: "Entry_" + entry.name
    onClicked: entry.OnClick()
    onNearChanged: made = made || near
    Component.onCompleted: {
        entry.view = cell;
        made = near;
    }

    Repeater {
        model: cell.made ? 1 : 0

        AlbumCellFace { width: cell.width; height: cell.height; visible: cell.near; entry: cell.entry; card: cell.card }
    }
}
