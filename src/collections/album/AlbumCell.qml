pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Collections

// The place of one entry of the album.
SinkingButton {
    id: cell

    required property CollectionItem entry
    required property bool card
    // It lies where the page is drawn.
    required property bool near
    // And its page lets it make its face now, if it has none yet.
    required property bool dealt
    property bool made: false

    objectName: "Entry_" + entry.name
    onClicked: entry.OnClick()
    onDealtChanged: made = made || dealt
    Component.onCompleted: {
        entry.view = cell;
        made = dealt;
    }

    Repeater {
        model: cell.made ? 1 : 0

        AlbumCellFace {
            objectName: "Face"
            width: cell.width
            height: cell.height
            visible: cell.near
            entry: cell.entry
            card: cell.card
        }
    }
}
