pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Core
import Delvewick.Ui
import Delvewick.Items

// The workbench popup and its list of recipes.
Item {
    CraftingMenuGrid { id: bench; slotsParent: cells; resultSlot: result.result; craftButton: craftButton }
    WorkbenchManager { popup: popup; chestParent: popup.chestParent }

    ChestFrame {
        id: popup

        objectName: "WorkbenchPopup"
        title: Loc.Text("Workbench.Title")
        workspaceHeight: 730

        // The way from the grid to the result runs in reading order, while the grid keeps the recipe's own pattern.
        MirrorRow {
            id: flow

            anchors { left: parent.left; right: parent.right }
            spacing: Style.gapSmall
            stretch: arrow

            Panel {
                id: board

                width: cells.width + 2 * Style.gap
                height: cells.height + 2 * Style.gap + lip
                color: Style.board
                outlineColor: Style.outline
                outline: Style.stroke
                lip: 14

                Grid {
                    id: cells

                    objectName: "CraftingGrid"
                    x: Style.gap
                    y: Style.gap
                    width: 510
                    height: 510
                    columns: 3

                    Repeater {
                        model: 9

                        SlotView {
                            id: cell

                            required property int index

                            objectName: "GridSlot" + index
                            size: 170
                            slot: GridSlot { index: cell.index }
                        }
                    }
                }
            }

            Picture {
                id: arrow

                height: width
                sprite: "icons/arrow_right"
                mirrored: flow.mirrored
                greyed: !bench.matched
            }

            ResultView { id: result; result: PickUpOnlySlot {} }

            // Room for the result's rays at the sheet's edge.
            Item { width: Style.margin - flow.spacing }
        }

        MirrorRow {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 0
            stretch: between

            GameButton {
                objectName: "RecipesButton"
                width: 440
                color: Style.sky
                icon: "icons/story"
                text: Loc.Text("Recipes.Title")
                onClicked: recipes.Show()
            }

            Item { id: between }

            GameButton {
                id: craftButton

                objectName: "CraftButton"
                width: 490
                icon: "icons/hammer"
                text: Loc.Text("Workbench.Craft")
                onClicked: {
                    bench.Craft();
                    Ads.ShowInterstitial("CraftButton");
                }
            }
        }
    }

    RecipeListPopup { id: recipes; objectName: "RecipesPopup"; station: bench }
}
