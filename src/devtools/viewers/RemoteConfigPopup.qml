pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Devtools

// A text may run to hundreds of lines, so each is a row of a list.
PopupFrame {
    id: popup

    tall: true
    stretch: lines
    hidesOnClose: false
    onCloseClicked: display.Hide()

    RemoteConfigDisplay { id: display }

    ScrollList {
        id: lines

        width: popup.contentWidth
        spacing: 0
        model: display.text.replace(/\t/g, "    ").split("\n")
        delegate: Label {
            required property string modelData

            width: lines.rowWidth
            text: modelData || " "
            size: Style.textSmall
            wrap: true
            align: Label.Start
            rightToLeft: false
        }
    }
}
