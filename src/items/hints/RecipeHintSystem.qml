pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The popup that shows how to make what a quest asks for: the station's way from the ingredients to the result, in
// reading order, with the grid in the recipe's own pattern.
Item {
    RecipePanel { id: hint; popup: popup }

    PopupFrame {
        id: popup

        objectName: "RecipeHintPopup"
        title: Loc.Text(hint.crafting ? "Workbench.Title" : "OvenPopup.Title")
        accent: Style.sky
        hidesOnClose: false
        onCloseClicked: hint.HidePanel()

        MirrorRow {
            id: crafting

            objectName: "CraftingContent"
            visible: hint.crafting

            Grid {
                objectName: "Crafting Grid"
                columns: 3
                spacing: Style.gapSmall

                Repeater {
                    model: 9

                    ItemSlot {
                        required property int index

                        size: 150
                        sprite: hint.cells[index] ?? ""
                    }
                }
            }
            Picture { sprite: "icons/arrow_right"; size: 100; mirrored: crafting.mirrored }
            ItemSlot {
                objectName: "Result Slot"
                size: 200
                highlighted: true
                sprite: hint.result
                amountText: hint.stackText
            }
        }

        MirrorRow {
            id: melting

            objectName: "MeltingContent"
            spacing: Style.margin
            visible: hint.melting

            Stack {
                visible: hint.resource !== ""
                spacing: Style.gapSmall

                ItemSlot { objectName: "Resource Slot"; size: 180; sprite: hint.resource }
                Picture { sprite: "icons/flame"; size: 100 }
                ItemSlot { objectName: "Fuel Slot"; size: 180; sprite: hint.fuel; amountText: hint.fuelText }
            }
            Picture { sprite: "icons/arrow_right"; size: 100; mirrored: melting.mirrored }
            ItemSlot {
                objectName: "Result Slot"
                size: 200
                highlighted: true
                sprite: hint.result
                amountText: hint.stackText
            }
        }
    }
}
