import QtQuick
import Delvewick.Ui

// One recipe of a station's list.
SinkingButton {
    id: entry

    required property var row

    objectName: row.name
    height: 160

    Panel { anchors.fill: parent }

    MirrorRow {
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: 8 }
        stretch: title

        Picture { sprite: entry.row.icon; size: 124 }
        Label { id: title; align: Label.Start; text: entry.row.title; size: Style.textLarge }
    }
}
