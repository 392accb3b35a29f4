/*
 * Names every saved value of the player's progress outside the merge field, for the main record
 * and for the small records nested in it. Each type lists its own members, so an entry is changed
 * in one place wherever it is used. Members that refer to game content by id also say which kind
 * of content they mean, and positions are marked as indexes; plain amounts and flags carry no such
 * mark. The names are what saved data is known by, so a member can be renamed freely, but its
 * string cannot.
 */
#include "core/progress/SavedProgress.h"

#include "engine/Record.h"

// One chest slot. The slot is saved with the item, so the order of the list need not match the
// order in the chest. Enchantment and potion are separate ids, and potionValue is the amount that
// goes with the potion.
void SavedProgress::InventoryItem::Members(Record& record) {
    record("item", item, Saved::Id("item"));
    record("slot", slot, Saved::IndexOf("chest slot"));
    record("value", value);
    record("enchantId", enchantId, Saved::Id("enchantment"));
    record("potionId", potionId, Saved::Id("potion bonus"));
    record("potionValue", potionValue);
}

// Equipment is known by its type, not by a slot number, and its item id is saved as "name" where
// the inventory uses "item". The enchantment and potion entries match those of InventoryItem, so
// an item can carry them from one to the other.
void SavedProgress::EquipItem::Members(Record& record) {
    record("name", name, Saved::Id("item"));
    record("type", type, Saved::Id("item type"));
    record("enchantId", enchantId, Saved::Id("enchantment"));
    record("potionId", potionId, Saved::Id("potion bonus"));
    record("potionValue", potionValue);
}

// Bought and expired chests are counted separately for each chest id.
void SavedProgress::MysteryChest::Members(Record& record) {
    record("id", id, Saved::Id("mystery chest"));
    record("boughtCount", boughtCount);
    record("expiredCount", expiredCount);
}

void SavedProgress::Monster::Members(Record& record) {
    record("id", id, Saved::Id("monster"));
    record("value", value);
}

void SavedProgress::BuildingState::Members(Record& record) {
    record("name", name, Saved::Id("building"));
    record("isBuilt", isBuilt);
    record("bricks", bricks);
}

// Has the entries of BuildingState plus resources, but its name refers to another kind of content,
// so the two lists are not interchangeable.
void SavedProgress::CollectibleBuildingState::Members(Record& record) {
    record("name", name, Saved::Id("collectible building"));
    record("isBuilt", isBuilt);
    record("bricks", bricks);
    record("resources", resources);
}

// The same shape as BrewItem, yet a type of its own, so melting can gain an entry without changing
// what brewing saves.
void SavedProgress::MeltItem::Members(Record& record) {
    record("name", name, Saved::Id("item"));
    record("count", count);
}

void SavedProgress::BrewItem::Members(Record& record) {
    record("name", name, Saved::Id("item"));
    record("count", count);
}

void SavedProgress::RewardItem::Members(Record& record) {
    // Unlike the type of an EquipItem, this one is saved as a plain value, not as an id of some
    // content.
    record("type", type);
    record("count", count);
}

// A new member of SavedProgress has to be listed here too, or it is not part of the record.
void SavedProgress::Members(Record& record) {
    record("coins", coins);
    record("emeralds", emeralds);
    record("goods", goods);
    record("goodsTotal", goodsTotal);
    record("contractsTotal", contractsTotal);
    record("bricksSpendTotal", bricksSpendTotal);
    record("swordKillTotal", swordKillTotal);
    record("mineExplosionTotal", mineExplosionTotal);
    record("bowKilledTotal", bowKilledTotal);
    record("bowKillInChain", bowKillInChain);
    record("mergeCount", mergeCount);
    record("buildingBlocks", buildingBlocks);
    record("coinsPerSecond", coinsPerSecond);
    record("seenRewarded", seenRewarded);
    record("tutorialPassed", tutorialPassed);
    record("villageTutorialPassed", villageTutorialPassed);
    record("cltblVillageTutorialPassed", cltblVillageTutorialPassed);
    record("storeTutorialPassed", storeTutorialPassed);
    record("collectionsTutorialPassed", collectionsTutorialPassed);
    record("valuablePurchase", valuablePurchase);
    record("supersaleAvailable", supersaleAvailable);
    // Sales and super sales are different kinds of content. Keep the kind in step with the member:
    // the active, unfinished and expired sales use "sale", the active and purchased super sales
    // "super sale".
    record("activeSale", activeSale, Saved::Id("sale"));
    record("activeSuperSale", activeSuperSale, Saved::Id("super sale"));
    record("lastUnfinishedSale", lastUnfinishedSale, Saved::Id("sale"));
    record("meltedItem", meltedItem);
    record("brewedItem", brewedItem);
    record("collectionTutorialReward", collectionTutorialReward);
    record("seenItems", seenItems, Saved::Id("item"));
    // Purchased, to be restored and in progress are three separate lists of the same kind of id,
    // so moving a product from one to another needs no conversion.
    record("purchasedItems", purchasedItems, Saved::Id("product"));
    record("purchasedSuperSales", purchasedSuperSales, Saved::Id("super sale"));
    record("purchasesToRestore", purchasesToRestore, Saved::Id("product"));
    record("expiredSales", expiredSales, Saved::Id("sale"));
    record("unlockedButtons", unlockedButtons);
    record("purchasesInProgress", purchasesInProgress, Saved::Id("product"));
    record("inventoryItems", inventoryItems);
    record("mysteryChests", mysteryChests);
    record("monsters", monsters);
    record("buildings", buildings);
    record("collectibleBuildings", collectibleBuildings);
    record("equipItems", equipItems);
    // Only the id is listed here; the cells, energy and timers of that game are in its GameState.
    record("currentGameId", currentGameId);
    record("currentThemeId", currentThemeId, Saved::Id("theme"));
}
