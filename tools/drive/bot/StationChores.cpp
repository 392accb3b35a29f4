/*
 * Works the stations: workbench, oven, brewing stand, enchantment table and mine. The plan
 * supplies a recipe whose ingredients are at hand; they are dragged from the chest into the
 * station's inputs, and the start button is pressed once the station has recognised the recipe.
 * Only the chest is searched for ingredients, so gear that is worn must be taken off first. Oven
 * and brewing stand share one routine, as both work on by themselves and are visited again for the
 * result.
 */
#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "engine/Format.h"
#include "field/stats/PlayerExperience.h"
#include "items/brewing/BrewingMenu.h"
#include "items/brewing/PotionRecipe.h"
#include "items/enchanting/EnchantingItemSlot.h"
#include "items/enchanting/EnchantingMenu.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/model/ItemsUtils.h"
#include "items/stations/PickUpOnlySlot.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "items/workbench/RecipeGrid.h"

using namespace Facts;

namespace {

constexpr int kMineCells = 9;
// Levels open the field's cells, so none is spent until all are open.
constexpr int kFirstLevelToSpend = 20;

void Lay(Hands& hands, const QString& window, const ItemSO* item, const InventorySlot* place) {
    // Clears anything covering the station's window before the drag, as a touch would land on that
    // instead.
    hands.Window(window);
    const InventorySlot* source = SlotOf(item);
    if (!source)
        throw PlayerError(item->name + " has left the chest");
    hands.Drag(hands.Reveal(source->Object()), place->Object());
}

void LayOut(Hands& hands, const QString& window, const Station& station, const Recipe& recipe) {
    const QList<const ItemSO*> items = recipe.GetItems();
    for (qsizetype position = 0; position < items.size(); ++position) {
        // Places that already hold the right item are passed over, so a layout broken off halfway
        // can be completed.
        if (items[position] && !station.Inputs()[position]->Holds(items[position]))
            Lay(hands, window, items[position], station.Inputs()[position]);
    }
    // Compares addresses: the station must have settled on this very recipe, or the start button
    // would make something else or nothing.
    if (station.currentRecipe != &recipe)
        throw PlayerError(recipe.name + " was laid out and not recognised");
}

void TakeOff(Hands& hands, const ItemSO* piece) {
    hands.Press("ChestButton");
    hands.Window("InventoryPopup");
    // Searching for null finds the first empty slot.
    const InventorySlot* free = SlotOf(nullptr);
    if (!free)
        throw PlayerError("the chest has no room for " + piece->name);
    hands.Drag(CharacterManager::GetItemSlot(piece->type)->Object(), hands.Reveal(free->Object()));
}

// The names of the controls in which one timed station differs from another.
struct TimedWork {
    QString button;
    QString window;
    QString startButton;
};

// Opening and closing the window is enough to collect what is done.
bool Tend(Hands& hands, const TimedStation& station, const Recipe* recipe, const TimedWork& work) {
    // Leaves a station alone while it works, when the chest is full, or when there is neither a
    // recipe to start nor a result to collect.
    if (station.IsWorking() || !Chest().HasFreeSpace() || (!recipe && !station.resultSlot->HasResult()))
        return false;
    hands.Press(work.button);
    hands.Window(work.window);
    if (recipe) {
        LayOut(hands, work.window, station, *recipe);
        hands.Press(work.window, work.startButton);
    }
    return true;
}

} // namespace

bool Chores::Craft(Hands& hands, const Plan& plan) {
    const auto* recipe = plan.Next<RecipeGrid>();
    if (!recipe || !Chest().HasFreeSpace(2))
        return false;
    for (const ItemSO* item : recipe->GetItems()) {
        // The plan counts a worn piece as an ingredient at hand, but Lay would not find it in the
        // chest.
        if (item && item->IsEquipment() && !SlotOf(item))
            TakeOff(hands, item);
    }
    hands.Press("WorkbenchButton");
    LayOut(hands, "WorkbenchPopup", *CraftingMenuGrid::Instance(), *recipe);
    hands.Press("WorkbenchPopup", "CraftButton");
    return true;
}

bool Chores::Melt(Hands& hands, const Plan& plan) {
    // While the oven is locked the plan learns none of its recipes, so there is nothing to start.
    return Tend(hands, *MeltingMenuGrid::Instance(), plan.Next<MeltRecipeGrid>(),
                {"OvenButton", "OvenPopup", "MeltButton"});
}

bool Chores::Brew(Hands& hands, const Plan& plan) {
    return Tend(hands, *BrewingMenu::Instance(), plan.Next<PotionRecipe>(),
                {"BrewingStandButton", "BrewingStandPopup", "BrewButton"});
}

bool Chores::Enchant(Hands& hands, const Plan& /*plan*/) {
    if (!IsUnlocked("EnchantmentTableButton") || Game().Experience().CurrentExpirienceLevel() < kFirstLevelToSpend)
        return false;
    for (const EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots)) {
        // A copy, since taking the piece off changes the slot it is read from.
        const Item piece = slot->currentItem;
        // A piece is skipped if the chest holds another of its kind: Lay takes the first slot with
        // that kind and might enchant the wrong one.
        if (!piece.IsEnchantable() || piece.enchantment || SlotOf(piece.itemSO))
            continue;
        TakeOff(hands, piece.itemSO);
        hands.Press("EnchantmentTableButton");
        Lay(hands, "EnchantmentTablePopup", piece.itemSO, EnchantingMenu::Instance()->itemSlot);
        hands.Press("EnchantmentTablePopup", "EnchantButton");
        return true;
    }
    return false;
}

bool Chores::BlastMine(Hands& hands, const Plan& /*plan*/) {
    if (!IsUnlocked("MineButton"))
        return false;
    hands.Press("MineButton");
    // A try only, as the button may not be pressable; TNT already in the chest is used either way.
    hands.TryPress("MinePopup", "GetTNTButton");
    const ItemSO* tnt = ItemsUtils::Instance()->GetItemByName("TNT");
    // Goes through the cells in order and stops early when the chest runs out of TNT.
    for (int cell = 0; cell < kMineCells && SlotOf(tnt); ++cell) {
        hands.Press("MinePopup", Format("MineCell{0}", cell));
        hands.Wait(1);
    }
    return true;
}
