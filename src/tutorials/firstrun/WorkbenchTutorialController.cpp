/*
 * Teaches three recipes in turn, with lesson_ as the index of the current one. AskForRecipe opens
 * just the slots that the recipe needs and keeps the finger on the next move; the lesson's laidOut
 * event leads to AskForCraft, and the press there to OnCrafted, which goes on to the next lesson
 * or to the close button. EndTutorial reopens the slots and returns the lead to
 * TutorialController.
 */
#include "tutorials/firstrun/WorkbenchTutorialController.h"

#include "core/progress/UserProgress.h"
#include "engine/Assets.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "items/workbench/WorkbenchManager.h"
#include "tutorials/firstrun/TutorialController.h"

namespace {

// Cells are counted row by row, three to a row, so 1, 4 and 7 make up the middle column.
enum GridCell { kTop = 1, kMiddle = 4, kBottom = 7 };

// Each lesson has two stages.
constexpr int kFirstStage = 12;

const QList<InventorySlot*>& GridSlots() {
    return CraftingMenuGrid::Instance()->Inputs();
}

} // namespace

void WorkbenchTutorialController::OnPopupShown() {
    // A filled lesson list also marks the walkthrough as begun, so reopening the popup does not
    // start it again.
    if (!UserProgress::Current()->TutorialPassed() && lessons_.isEmpty())
        StartTutorial();
}

void WorkbenchTutorialController::StartTutorial() {
    const ItemSO* log = Assets::Load<ItemSO>("Items/oak_log");
    const ItemSO* plank = Assets::Load<ItemSO>("Items/plank");
    const ItemSO* stick = Assets::Load<ItemSO>("Items/stick");
    using Grid = CraftingMenuGrid;
    // The lessons feed one another: the stick takes two planks and the sword two more, so the log
    // has to yield four. The sword draws on two chest slots because it mixes two materials.
    lessons_ = {
        {"Tutorial.LayLog", {{kMiddle, log}}, 1, &Grid::OnPlankReadyCraft},
        {"Tutorial.LayStick", {{kMiddle, plank}, {kBottom, plank}}, 1, &Grid::OnStickReadyCraft},
        {"Tutorial.LaySword", {{kTop, plank}, {kMiddle, plank}, {kBottom, stick}}, 2, &Grid::OnSwordReadyCraft},
    };
    EnableButtons(false);
    AskForRecipe();
}

void WorkbenchTutorialController::AskForRecipe() {
    const Lesson& lesson = lessons_[lesson_];
    OpenSlots(lesson.cells, lesson.chestSlots);
    PointAtNextCell();
    Await(*lesson.laidOut, &WorkbenchTutorialController::AskForCraft);
    Meanwhile(InventoryService::OnItemsMoved, [this] { PointAtNextCell(); });
    // Swaps can lay out another recipe, which would use up the materials.
    Meanwhile(InventorySlot::OnGridPlaced, [this] { Named("CraftButton")->SetInteractable(false); });
}

// The player may have moved things about, so the finger starts wherever the item now lies.
void WorkbenchTutorialController::PointAtNextCell() {
    const Lesson& lesson = lessons_[lesson_];
    QList<InventorySlot*> sources = InventoryService::Instance()->GetSlots();
    QList<InventorySlot*> unfilled;
    // Starts from a real cell and not from an empty Mark, since RectIn returns nothing when the
    // mark's own item is not showing, whatever has been joined to it.
    Mark recipe(GridSlots()[lesson.cells.firstKey()]->Object(), 0);
    for (InventorySlot* cell : GridSlots()) {
        if (!lesson.cells.contains(cell->index))
            continue;
        recipe = recipe.With({cell->Object(), 0});
        if (!cell->Holds(lesson.cells[cell->index]))
            unfilled.append(cell);
    }
    // Unfilled cells count as sources after the chest, so a misplaced item can be moved on. In the
    // sword lesson, with planks at the top and bottom and none in the chest, the finger goes from
    // cell 7 to cell 4. Correctly filled cells are left out, so the finger does not empty them.
    sources += unfilled;
    for (const InventorySlot* cell : std::as_const(unfilled)) {
        const auto source = std::ranges::find_if(
            sources, [&](const InventorySlot* slot) { return slot->Holds(lesson.cells[cell->index]); });
        // When the item is nowhere to be found, the next cell gets its turn; if no cell can be
        // served, the earlier cue stays.
        if (source == sources.end())
            continue;
        const Mark from((*source)->Object(), 0);
        return Show({lesson.text, Gesture::Drag, from, cell->Object(), {from, recipe}});
    }
}

void WorkbenchTutorialController::AskForCraft() {
    // The three lessons send 12, 14 and 16 here, and 13, 15 and 17 once crafted.
    SendStage(kFirstStage + 2 * lesson_);
    // Locks every slot, so the finished recipe cannot be disturbed before the craft.
    OpenSlots({}, 0);
    Button* craft = Named("CraftButton");
    craft->SetInteractable(true);
    Show({"Tutorial.Craft", Gesture::Tap, craft, {}, {craft, CraftingMenuGrid::Instance()->resultSlot->Object()}});
    Await(craft->onClick, &WorkbenchTutorialController::OnCrafted);
}

void WorkbenchTutorialController::OnCrafted() {
    SendStage(kFirstStage + 2 * lesson_ + 1);
    WorkbenchManager::Instance()->ClearGrid();
    InventoryService::Instance()->SaveInventory();
    // After the third lesson the index equals the list's size, so lessons_ must not be read with
    // it any more.
    if (++lesson_ < lessons_.size())
        AskForRecipe();
    else
        AskForPress(Named("CloseButton"), "Tutorial.SwordReady", &WorkbenchTutorialController::EndTutorial);
}

void WorkbenchTutorialController::EndTutorial() {
    SendStage(18);
    Finish();
    Named("CraftButton")->SetInteractable(false);
    // AskForCraft left all the slots locked, and they would stay so after the lesson.
    for (InventorySlot* slot : InventoryService::Instance()->GetSlots() + GridSlots())
        slot->interactable = true;
    TutorialController::Instance()->RunInventoryStep();
}

void WorkbenchTutorialController::OpenSlots(const QMap<int, const ItemSO*>& cells, int chestSlots) {
    // A count of 2 opens the slots with index 0 and 1; 0 opens none.
    for (InventorySlot* slot : InventoryService::Instance()->GetSlots())
        slot->interactable = slot->index < chestSlots;
    for (InventorySlot* cell : GridSlots()) {
        // A cell outside the recipe gets null from value(), which locks it and clears its helper
        // picture.
        cell->allowedItem = cells.value(cell->index);
        cell->interactable = cell->allowedItem != nullptr;
        cell->SetHelperImage(cell->allowedItem ? cell->allowedItem->itemSprite : Sprite());
    }
}
