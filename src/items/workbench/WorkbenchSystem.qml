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
            anchors { left: board.right; right: result.left }
            anchors { margins: Style.gapSmall; verticalCenter: result.verticalCenter }
            height: width
            sprite: "icons/arrow_right"
            greyed: !bench.matched
        }

        ResultView {
            id: result

            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: board.verticalCenter }
            result: PickUpOnlySlot {}
        }

        GameButton {
            objectName: "RecipesButton"
            anchors { left: parent.left; bottom: parent.bottom }
            width: 440
            color: Style.sky
            icon: "icons/story"
            text: Loc.Text("Recipes.Title")
            onClicked: recipes.Show()
        }

        GameButton {
            id: craftButton

            objectName: "CraftButton"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 490
            icon: "icons/hammer"
            text: Loc.Text("Workbench.Craft")
            onClicked: {
                bench.Craft();
                Ads.ShowInterstitial("CraftButton");
            }
        }
    }

    RecipeListPopup { id: recipes; objectName: "RecipesPopup"; station: bench }
}
