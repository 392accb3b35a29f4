/*
 * Works out in its constructor what the bot should make, fetch and keep. It first learns recipes,
 * drops and stock, then lets the wishes draw on that stock in order of importance, so an earlier
 * wish takes what a later one would have liked. A wish that the stock cannot meet is broken down
 * by Need and Make, which call each other down to blocks and drops. What remains in the stock at
 * the end is spare.
 */
#include "drive/bot/Plan.h"

#include "core/progress/UserProgress.h"
#include "drive/bot/Facts.h"
#include "engine/Saturating.h"
#include "field/monsters/MonsterPreset.h"
#include "items/brewing/BrewingMenu.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/model/ItemsUtils.h"
#include "items/stations/PickUpOnlySlot.h"
#include "items/stations/Recipe.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsController.h"
#include "quests/story/StoryQuestController.h"
#include "village/VillageLayout.h"
#include "village/buildings/CollectibleBuildingInfo.h"

using namespace Facts;

namespace {

// A set of gear takes a dozen ores, which would stop the climb while they are among the best blocks.
constexpr int kRungsToOutgrowAnOre = 5;

} // namespace

// The order of these calls is the order of priority. The block limit is lowered before gear and
// potions: with a best rung of 12, earlier wishes may use blocks up to 10, later ones up to 7.
Plan::Plan() : highestBlock_(BestOnSale()) {
    LearnRecipes();
    CountStock();
    WishForStations();
    WishForBuildings();
    WishForQuests();
    highestBlock_ = BestRung() - kRungsToOutgrowAnOre;
    WishForGear();
    WishForPotions();
}

void Plan::LearnRecipes() {
    QList<const Station*> stations{CraftingMenuGrid::Instance()};
    if (IsUnlocked("OvenButton"))
        stations.append(MeltingMenuGrid::Instance());
    if (IsUnlocked("BrewingStandButton"))
        stations.append(BrewingMenu::Instance());
    for (const Station* station : stations) {
        // If two recipes give the same product, the later one replaces the earlier.
        for (const Recipe* recipe : station->recipes)
            recipes_.insert(recipe->Product(), recipe);
        // Work under way and results not yet collected count as promised, or the plan would order
        // them again.
        if (station->IsWorking())
            promised_[station->currentRecipe->Product()] += station->currentRecipe->outputAmount;
        if (const PickUpOnlySlot* result = station->resultSlot; result->HasResult()) {
            int& promised = promised_[result->currentItem.itemSO];
            promised = SaturatingAdd(promised, result->currentItemAmount);
        }
    }
    for (const MonsterPreset& monster : MonstersCollection::Presets()) {
        for (const MonsterDrop& drop : monster.Drop) {
            if (monster.CanArrive(BestRung()))
                dropped_.insert(drop.item);
        }
    }
}

void Plan::CountStock() {
    for (const InventorySlot* slot : Chest().GetSlots()) {
        int& stock = stock_[slot->currentItem.itemSO];
        stock = SaturatingAdd(stock, slot->currentItemAmount);
    }
    for (const EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots))
        worn_.insert(slot->currentItem.itemSO);
}

void Plan::WishForStations() {
    for (const ItemSO* item : ItemsUtils::Instance()->items) {
        if (item->type == ItemSO::Type::Button && !IsUnlocked(item->name))
            Wish(item, 1);
    }
}

void Plan::WishForBuildings() {
    for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings) {
        // Only what the stage still lacks is wished for, as part may have been delivered.
        if (const CollectibleBuildingInfo* stage = site.Next(); stage && stage->NeedsResources())
            Wish(stage->neededResource, stage->RequiredResourcesAmount() - stage->CurrentResourcesAmount());
    }
}

void Plan::WishForQuests() {
    for (const StoryQuest* chapter : StoryQuestController::Instance()->GetQuests()) {
        if (chapter->IsActive())
            Wish(chapter->goalItem, chapter->goalValue);
    }
    const ContractsController& contracts = *ContractsController::Instance();
    for (const ContractSlot* slot : {&contracts.Simple(), &contracts.Complex()}) {
        if (!slot->Current() || !slot->Current()->IsTaken())
            continue;
        for (const ContractGoal& goal : slot->Current()->ContractGoals)
            Wish(goal.item, goal.count);
    }
}

void Plan::WishForGear() {
    for (const EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots)) {
        // Starts from the piece worn, so a slot with nothing better to be had makes no wish.
        const ItemSO* best = slot->currentItem.itemSO;
        for (const ItemSO* item : ItemsUtils::Instance()->items) {
            if (item->type == slot->type && IsBetter(item, best) && CanGet(item))
                best = item;
        }
        if (best != slot->currentItem.itemSO)
            Wish(best, 1);
    }
}

// It tries each kind once.
void Plan::WishForPotions() {
    for (const ItemSO* item : ItemsUtils::Instance()->items) {
        // Returns after the first potion found, so a plan tries one new kind at a time.
        if (item->type == ItemSO::Type::Potion && !UserProgress::Current()->IsItemSeen(item->name) && CanGet(item))
            return Wish(item, 1);
    }
}

// A saved goal may ask for more than the chest could ever hold, which a plan of one step a unit would never reach.
void Plan::Wish(const ItemSO* item, int amount) {
    // With a stack limit of 64 and 20 slots, a goal of 5000 is cut to 1280. The product is taken
    // in 64 bits so that it cannot overflow before the comparison.
    if (item && CanGet(item))
        Need(item, static_cast<int>(std::min<qint64>(amount, qint64{item->stackLimit} * Chest().GetSlots().size())),
             false);
}

bool Plan::Need(const ItemSO* item, int amount, bool mayBeWorn) {
    // A saved goal may ask for less than nothing, which is nothing.
    amount = std::max(amount, 0);
    // Takes what it can from the stock: 5 wanted of 3 leaves 2 lacking and none in stock. A worn
    // piece may stand in for an ingredient, and is struck off so that it cannot serve twice.
    const int lacking = std::max(0, amount - stock_[item]);
    stock_[item] -= amount - lacking;
    if (lacking == 0 || (mayBeWorn && worn_.remove(item)))
        return true;
    // Promises are made until they cover the lack. With 2 lacking and a recipe giving 4, one
    // making is enough, and the 2 left over stay promised to later needs. The count is looked up
    // anew each time because Make changes the same table.
    while (promised_[item] < lacking) {
        if (const Recipe* recipe = recipes_.value(item)) {
            Make(*recipe);
            continue;
        }
        ++promised_[item];
        if (!item->IsBlock()) {
            drops_.insert(item);
        } else if (item->level <= highestBlock_) {
            // A block above the limit is counted as promised but not listed, so the bot does not
            // go after it.
            blocks_.append(item);
        }
    }
    promised_[item] -= lacking;
    return false;
}

void Plan::Make(const Recipe& recipe) {
    bool ready = true;
    // The &= lets Need run for the remaining ingredients even after one is found lacking, so they
    // too are reserved or listed. Null ingredients are empty places in the layout.
    for (const ItemSO* ingredient : recipe.GetItems())
        ready &= !ingredient || Need(ingredient, 1, true);
    if (ready)
        ready_.append(&recipe);
    // Promised even when not ready; Need's loop relies on this to come to an end.
    promised_[recipe.Product()] += recipe.outputAmount;
}

bool Plan::CanGet(const ItemSO* item) const {
    // Asks about kinds, not amounts, and looks at the chest itself rather than at the stock, which
    // earlier wishes have drawn down. Null passes, as an empty place needs nothing.
    if (!item || Chest().CheckItem(item, 1) || worn_.contains(item) || dropped_.contains(item))
        return true;
    if (item->IsBlock())
        return item->level <= highestBlock_;
    const Recipe* recipe = recipes_.value(item);
    return recipe && std::ranges::all_of(recipe->GetItems(), [this](const ItemSO* part) { return CanGet(part); });
}
