import QtQuick
import Delvewick.Ui

// One reward of a contract. It grows with the digits of its amount.
MirrorRow {
    id: viewer

    required property var modelData

    width: 100 + 20 * (modelData.counter.length - 1)
    spacing: 4
    stretch: counter

    Picture { sprite: viewer.modelData.icon; size: 68 }
    Label {
        id: counter

        objectName: "Counter"
        align: Label.Start
        text: viewer.modelData.counter
        size: Style.textSmall
    }
}
