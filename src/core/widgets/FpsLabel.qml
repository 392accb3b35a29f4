import QtQuick
import Delvewick.Ui
import Delvewick.Core

// The frame rate, in a corner of developer builds.
Item {
    anchors { left: parent.left; bottom: parent.bottom; margins: Style.gapSmall }

    FPSCounter { id: counter }

    Label {
        objectName: "FpsLabel"
        anchors.bottom: parent.bottom
        visible: counter.shown
        text: counter.text
        size: Style.textSmall
        outlined: true
    }
}
