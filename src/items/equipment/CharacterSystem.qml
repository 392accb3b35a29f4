pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The character popup: the figure between its eight equipment slots, above the chest.
Item {
    id: system

    required property InventoryService chest
    // For the skins: the figure's picture, and a free strip at its feet for the picker.
    property alias skin: figure.skin
    readonly property alias figure: figure
    readonly property alias skinPickerPlace: skinPickerPlace
    readonly property alias popup: popup

    component Gear: SlotView {
        id: gear

        required property string type

        objectName: type + "Slot"
        size: 170
        highlighted: system.chest.currentItemType === type
        slot: EquipSlot { type: gear.type }
    }

    CharacterManager { popup: popup; chestParent: popup.chestParent; equipParent: popup.workspace }
    EquipViewController { id: wardrobe }

    ChestFrame {
        id: popup

        objectName: "InventoryPopup"
        title: Loc.Text("Inventory.Title")
        workspaceHeight: 680

        Column {
            Gear { type: "Head"; placeholder: "icons/slot_helmet" }
            Gear { type: "Torso"; placeholder: "icons/slot_armor" }
            Gear { type: "Legs"; placeholder: "icons/slot_leggings" }
            Gear { type: "Boots"; placeholder: "icons/slot_boots" }
        }

        Column {
            anchors.right: parent.right

            Gear { type: "Weapon"; placeholder: "icons/slot_weapon" }
            Gear { type: "Hand"; placeholder: "icons/slot_pickaxe" }
            Gear { type: "Bow"; placeholder: "icons/slot_bow" }
            Gear { type: "Artefact"; placeholder: "icons/slot_artefact" }
        }

        Panel {
            anchors { fill: parent; margins: 6; leftMargin: 182; rightMargin: 182 }
            color: Style.backdrop
            sunken: true

            Picture { anchors.centerIn: figure; sprite: "field/glow"; size: 540 }
            Figure { id: figure; anchors.horizontalCenter: parent.horizontalCenter; y: Style.gap; worn: wardrobe.worn }

            IconButton {
                objectName: "GearHelpButton"
                anchors.right: parent.right
                bare: true
                scale: 0.65
                icon: "icons/info"
                onClicked: Popups.Show("GearHelpPopup")
            }

            Item {
                id: skinPickerPlace

                objectName: "SkinPickerPlace"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gapSmall }
                height: Style.touch
            }
        }
    }
}
