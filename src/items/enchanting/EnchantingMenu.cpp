/*
 * Finds the enchantment for the item in the slot, publishes its texts and whether it can be
 * bought, and writes it into the item on request. CheckEnchantments works out the displayed state
 * anew at opening, after a placement and around a purchase. Enchant therefore relies on flags that
 * it has just refreshed, not on what was last shown.
 */
#include "items/enchanting/EnchantingMenu.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "field/GameController.h"
#include "field/stats/PlayerExperience.h"
#include "items/chest/InventoryService.h"
#include "items/model/Enchantment.h"

constexpr double kBookLightSeconds = 1.5;

void EnchantingMenu::Awake() {
    recipes = Assets::LoadAll<Enchantment>("EnchantRecipes");
    InventorySlot::OnEnchantmentPlaced.Add(this, &EnchantingMenu::CheckEnchantments);
}

// An item that already has an enchantment gives that one, so the panel describes what it holds.
// Otherwise the first recipe for the item's type is taken, or null if there is none.
const Enchantment* EnchantingMenu::EnchantmentFor(const Item& item) const {
    if (!item || item.enchantment)
        return item.enchantment;
    const auto found = std::ranges::find(recipes, item.itemSO->type, &Enchantment::Type);
    return found == recipes.end() ? nullptr : *found;
}

void EnchantingMenu::CheckLevel() {
    const int level = GameController::Instance()->Experience().CurrentExpirienceLevel();
    Publish(currentLevel_, QString::number(level));
    Publish(costLevelText_, Format("/{0}", levelCost));
    Publish(enoughLevels_, level >= levelCost);
}

void EnchantingMenu::CheckEnchantments() {
    CheckLevel();
    currentRecipe = EnchantmentFor(itemSlot->currentItem);
    const auto text = [this](QString Enchantment::*key) {
        return currentRecipe ? Translated(currentRecipe->*key) : QString();
    };
    Publish(enchantmentTitle_, text(&Enchantment::LocalizationTitleKey));
    Publish(enchantmentDescription_, text(&Enchantment::LocalizationKey));
    Publish(done_, itemSlot->currentItem.enchantment != nullptr);
    // Reads the two flags published above, so it has to come last. With a cost of 15, level 15 is
    // enough and level 14 is not.
    Publish(canEnchant_, currentRecipe && !done_ && enoughLevels_);
}

void EnchantingMenu::Enchant() {
    CheckEnchantments();
    if (!canEnchant_)
        return;
    Item item = itemSlot->currentItem;
    item.enchantment = currentRecipe;
    itemSlot->SetItemInSlot(item, 1);
    GameController::Instance()->Experience().WasteLevels(levelCost);
    InventoryService::Instance()->SaveAtOnce();
    // The item now has its enchantment, so this turns done_ on and canEnchant_ off, and a second
    // press cannot pay again.
    CheckEnchantments();

    Publish(bookLight_, true);
    After(kBookLightSeconds, [this] { Publish(bookLight_, false); });
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EnchantedItem, {{item.itemSO->name, "1"}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::EnchantingCreate, {{"ID", item.itemSO->name}});
}

void EnchantingMenu::ClearGrid() {
    itemSlot->ReturnToChest();
    CheckEnchantments();
}

void EnchantingMenu::OnClose() {
    Publish(bookLight_, false);
}
