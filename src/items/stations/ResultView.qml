import QtQuick
import Delvewick.Ui
import Delvewick.Items

// A station's result slot, which shines while something waits in it to be taken.
SlotView {
    id: view

    required property PickUpOnlySlot result

    objectName: "ResultSlot"
    size: 220
    slot: result
    dimmed: result.preview
    highlighted: !empty && !dimmed
    onHighlightedChanged: if (highlighted && visible) sparks.play()

    Rays { anchors.centerIn: parent; z: -1; size: view.size * 1.6; visible: view.highlighted }
    Burst { id: sparks; objectName: "Sparks"; anchors.fill: parent }
}
