import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The furnace and its popup.
Item {
    id: system

    required property InventoryService chest
    readonly property alias furnace: furnace
    readonly property string wanted: furnace.working ? "" : chest.currentItemType

    MeltingMenuGrid { id: furnace; slotsParent: inputs; resultSlot: result.result; workFurnanceSfx: roar }
    FurnaceManager { popup: popup; chestParent: popup.chestParent }
    AudioSource { id: roar; clip: "furnace_work"; loop: true }

    ChestFrame {
        id: popup

        objectName: "OvenPopup"
        title: Loc.Text(furnace.improved ? "UpFurnace.Name" : "OvenPopup.Title")
        accent: Style.coral
        workspaceHeight: 700

        Picture { anchors.centerIn: oven; visible: furnace.working; sprite: "field/glow"; size: 520 }

        Picture {
            id: oven

            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            sprite: furnace.improved ? "icons/furnace_premium" : "icons/furnace"
            size: 400

            Pulse { running: furnace.working; strength: 0.03; period: 900 }
        }

        JobBar {
            anchors { horizontalCenter: oven.horizontalCenter; top: oven.bottom; topMargin: Style.gapSmall }
            width: 440
            color: Style.amber
            station: furnace
        }

        // The ore and the fuel go in at the start of the line and the ingot comes out at its end, either side of the
        // oven.
        MirrorRow {
            anchors { left: parent.left; right: parent.right; margins: Style.gap }
            spacing: 0
            stretch: between

            Stack {
                id: inputs

                width: 200
                spacing: 0

                SlotView {
                    objectName: "ResourceSlot"
                    size: 200
                    placeholder: "icons/slot_ore"
                    highlighted: system.wanted === "Ore"
                    slot: MeltSlot { index: 0; type: "Ore" }
                }
                Picture {
                    sprite: "icons/flame"
                    size: 120
                    greyed: !furnace.working
                    opacity: furnace.working ? 1 : 0.5

                    Pulse { running: furnace.working; strength: 0.2; period: 600 }
                }
                SlotView {
                    objectName: "FuelSlot"
                    size: 200
                    placeholder: "icons/slot_fuel"
                    highlighted: system.wanted === "Fuel"
                    slot: MeltSlot { index: 1; type: "Fuel" }
                }
            }

            Item { id: between }

            ResultView { id: result; result: MeltPickUpOnlySlot {} }
        }

        MirrorRow {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

            GameButton {
                objectName: "MeltButton"
                width: 460
                icon: "icons/flame"
                text: Loc.Text("OvenPopup.Melt")
                interactable: furnace.startable
                onClicked: furnace.Melt()
            }
            GameButton {
                objectName: "SpeedUpButton"
                width: 460
                visible: !furnace.improved
                video: true
                text: Loc.Text("OvenPopup.SpedUpButton")
                interactable: furnace.working
                onClicked: furnace.OnSpeeUpButtonClick()
            }
        }
    }
}
