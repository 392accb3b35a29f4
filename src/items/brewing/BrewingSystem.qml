pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The brewing stand, its popup and its list of recipes.
Item {
    id: system

    required property InventoryService chest
    readonly property alias stand: stand
    readonly property string wanted: stand.working ? "" : chest.currentItemType

    component Input: SlotView {
        id: input

        required property int position
        required property string type

        size: 170
        highlighted: system.wanted === type
        slot: BrewingItemSlot { index: input.position; type: input.type }
    }

    BrewingMenu { id: stand; slotsParent: inputs; resultSlot: result.result }
    BrewingManager { popup: popup; chestParent: popup.chestParent }

    ChestFrame {
        id: popup

        objectName: "BrewingStandPopup"
        title: Loc.Text(stand.improved ? "UpBrewingstand.Name" : "BrewingStand.Title")
        accent: Style.emerald
        workspaceHeight: 780

        // The way from the stand to the potion runs in reading order, while the stand keeps the recipe's own places:
        // its left, middle and right.
        MirrorRow {
            id: flow

            anchors { left: parent.left; right: parent.right }
            spacing: Style.gapSmall
            stretch: arrow

            Item {
                id: inputs

                width: 550
                height: 400

                Picture {
                    x: 190
                    sprite: stand.improved ? "icons/brewing_premium" : "icons/brewing"
                    size: 220

                    Pulse { running: stand.working; strength: 0.05; period: 800 }
                }
                Picture {
                    x: 410
                    y: 30
                    visible: stand.working
                    sprite: "icons/bubbles"
                    size: 130

                    Pulse { strength: 0.25; period: 900 }
                }

                Input {
                    objectName: "FuelSlot"
                    y: 30
                    position: 0
                    type: "PotionFuel"
                    placeholder: "icons/slot_fuel"
                }
                Input {
                    objectName: "LeftSlot"
                    y: 230
                    position: 1
                    type: "PotionIngredient"
                    placeholder: "icons/slot_ingredient"
                }
                Input {
                    objectName: "CenterSlot"
                    x: 190
                    y: 230
                    position: 2
                    type: "Bottle"
                    placeholder: "icons/slot_potion"
                }
                Input {
                    objectName: "RightSlot"
                    x: 380
                    y: 230
                    position: 3
                    type: "PotionIngredient"
                    placeholder: "icons/slot_ingredient"
                }
            }

            Picture {
                id: arrow

                height: width
                sprite: "icons/arrow_right"
                mirrored: flow.mirrored
                greyed: !stand.matched
            }

            // The job's bar hangs under the potion, not moving it.
            Item {
                width: result.width
                height: inputs.height

                ResultView { id: result; anchors.verticalCenter: parent.verticalCenter; result: BrewingPickUpOnly {} }

                JobBar {
                    anchors { horizontalCenter: result.horizontalCenter; top: result.bottom; topMargin: Style.gapSmall }
                    width: 300
                    station: stand
                }
            }

            // Room for the potion's rays at the sheet's edge.
            Item { width: Style.margin - flow.spacing }
        }

        EffectPlate {
            anchors { top: flow.bottom; bottom: buttons.top }
            anchors { topMargin: Style.gapSmall; bottomMargin: Style.gap }
            width: parent.width
            title: stand.potionTitle
            description: stand.potionDescription
            hint: Loc.Text("BrewingPopup.Hint")
        }

        MirrorRow {
            id: buttons

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 0
            stretch: between

            GameButton {
                objectName: "RecipesButton"
                width: 440
                color: Style.sky
                icon: "icons/story"
                text: Loc.Text("Recipes.Title")
                interactable: !stand.working
                onClicked: recipes.Show()
            }

            Item { id: between }

            GameButton {
                objectName: "BrewButton"
                width: 490
                video: stand.working && !stand.improved
                icon: "icons/potion"
                text: Loc.Text(video ? "OvenPopup.SpedUpButton" : "BrewingPopup.Brew").toUpperCase()
                interactable: video || stand.startable
                onClicked: video ? stand.OnSpeedUpButtonClick() : stand.Brew()
            }
        }
    }

    RecipeListPopup { id: recipes; objectName: "PotionRecipesPopup"; station: stand }
}
