#include "core/progress/SavedProgress.h"

#include "engine/Record.h"

namespace {

// An upgrade grows a potion at a time, by some damage or a block level. This is beyond any game's, and the upgrades of
// every worn piece added together stay far below the top of an int.
constexpr int kMostPotionUpgrade = 1'000'000;

} // namespace

void SavedProgress::InventoryItem::Members(Record& record) {
    record("item", item);
    record("slot", slot);
    record("value", value, 0, kMostSavedCount);
    record("enchantId", enchantId);
    record("potionId", potionId);
    record("potionValue", potionValue, 0, kMostPotionUpgrade);
}

void SavedProgress::EquipItem::Members(Record& record) {
    record("name", name);
    record("type", type);
    record("enchantId", enchantId);
    record("potionId", potionId);
    record("potionValue", potionValue, 0, kMostPotionUpgrade);
}

void SavedProgress::MysteryChest::Members(Record& record) {
    record("id", id);
    record("boughtCount", boughtCount, 0, kMostSavedCount);
    record("expiredCount", expiredCount, 0, kMostSavedCount);
}

void SavedProgress::Monster::Members(Record& record) {
    record("id", id);
    record("value", value, 0, kMostSavedCount);
}

void SavedProgress::BuildingState::Members(Record& record) {
    record("name", name);
    record("isBuilt", isBuilt);
    record("bricks", bricks);
}

void SavedProgress::CollectibleBuildingState::Members(Record& record) {
    record("name", name);
    record("isBuilt", isBuilt);
    record("bricks", bricks);
    record("resources", resources);
}

void SavedProgress::MeltItem::Members(Record& record) {
    record("name", name);
    record("count", count);
}

void SavedProgress::BrewItem::Members(Record& record) {
    record("name", name);
    record("count", count);
}

void SavedProgress::RewardItem::Members(Record& record) {
    record("type", type);
    record("count", count);
}

void SavedProgress::Members(Record& record) {
    record("coins", coins);
    record("emeralds", emeralds);
    record("goods", goods);
    record("goodsTotal", goodsTotal, 0, kMostSavedCount);
    record("contractsTotal", contractsTotal, 0, kMostSavedCount);
    record("bricksSpendTotal", bricksSpendTotal, 0, kMostSavedCount);
    record("swordKillTotal", swordKillTotal, 0, kMostSavedCount);
    record("mineExplosionTotal", mineExplosionTotal, 0, kMostSavedCount);
    record("bowKilledTotal", bowKilledTotal, 0, kMostSavedCount);
    record("bowKillInChain", bowKillInChain, 0, kMostSavedCount);
    record("mergeCount", mergeCount);
    record("buildingBlocks", buildingBlocks);
    record("coinsPerSecond", coinsPerSecond);
    record("seenRewarded", seenRewarded, 0, kMostSavedCount);
    record("tutorialPassed", tutorialPassed);
    record("villageTutorialPassed", villageTutorialPassed);
    record("cltblVillageTutorialPassed", cltblVillageTutorialPassed);
    record("storeTutorialPassed", storeTutorialPassed);
    record("collectionsTutorialPassed", collectionsTutorialPassed);
    record("valuablePurchase", valuablePurchase);
    record("supersaleAvailable", supersaleAvailable);
    record("activeSale", activeSale);
    record("activeSuperSale", activeSuperSale);
    record("lastUnfinishedSale", lastUnfinishedSale);
    record("meltedItem", meltedItem);
    record("brewedItem", brewedItem);
    record("collectionTutorialReward", collectionTutorialReward);
    record("seenItems", seenItems);
    record("purchasedItems", purchasedItems);
    record("purchasedSuperSales", purchasedSuperSales);
    record("purchasesToRestore", purchasesToRestore);
    record("expiredSales", expiredSales);
    record("unlockedButtons", unlockedButtons);
    record("purchasesInProgress", purchasesInProgress);
    record("inventoryItems", inventoryItems);
    record("mysteryChests", mysteryChests);
    record("monsters", monsters);
    record("buildings", buildings);
    record("collectibleBuildings", collectibleBuildings);
    record("equipItems", equipItems);
    record("currentGameId", currentGameId);
    record("currentThemeId", currentThemeId);
}
