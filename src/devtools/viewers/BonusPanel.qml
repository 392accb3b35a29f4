pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Devtools

PopupFrame {
    id: popup

    title: "Bonuses"
    tall: true
    stretch: list

    InGameConfigViewer { id: viewer; scrollbar: list.bar }

    ScrollList {
        id: list

        width: popup.contentWidth
        model: viewer.rows
        delegate: Panel {
            id: line

            required property var row

            width: list.rowWidth
            height: 80

            MirrorRow {
                anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: line.lip }
                stretch: caption

                Label { id: caption; text: line.row.caption; align: Label.Start }
                Label { objectName: line.row.label; text: line.row.value; color: Style.goodInk }
            }
        }
    }
}
