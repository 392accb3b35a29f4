pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Items

// The chest's slots and the hand. There is one panel, which fills whichever place it is moved into.
Item {
    id: panel

    required property InventoryService chest
    readonly property alias slotsParent: grid
    readonly property alias bar: scroll.bar

    objectName: "ChestPanel"
    anchors.fill: parent
    visible: false

    ScrollView {
        id: scroll

        anchors { fill: parent; margins: 10; topMargin: 5; bottomMargin: 14 }
        // A press on a stack lifts it, so a full chest scrolls only by its bar, which must fit a finger.
        bar.width: 76

        // A list of stacks, so it fills each row in reading order, as the album's pages do.
        MirrorGrid {
            id: grid

            columns: 6
            spacing: 0

            Repeater {
                model: 60

                SlotView {
                    id: cell

                    required property int index

                    objectName: "ChestSlot" + index
                    size: 144
                    slot: InventorySlot { index: cell.index }
                }
            }
        }
    }

    // Held a little above the finger, which would hide it.
    Item {
        objectName: "Hand"
        x: panel.chest.handPosition.x
        y: panel.chest.handPosition.y - 40
        visible: held.sprite !== ""

        Picture { anchors.centerIn: parent; sprite: "field/glow"; size: 260 }
        Picture { id: held; anchors.centerIn: parent; sprite: panel.chest.currentItemImage; size: 170 }
        Label { x: 40; y: 30; text: panel.chest.currentItemStackDisplay; size: Style.textLarge; outlined: true }
    }

    Connections {
        function onAttached() { scroll.contentY = 0; }

        target: panel.chest
    }
}
