#include "core/progress/SavedProgress.h"

#include "engine/Record.h"

void SavedProgress::InventoryItem::Members(Record& record) {
    record("item", item);
    record("slot", slot);
    record("value", value);
    record("enchantId", enchantId);
    record("potionId", potionId);
    record("potionValue", potionValue);
}

void SavedProgress::EquipItem::Members(Record& record) {
    record("name", name);
    record("type", type);
    record("enchantId", enchantId);
    record("potionId", potionId);
    record("potionValue", potionValue);
}

void SavedProgress::MysteryChest::Members(Record& record) {
    record("id", id);
    record("boughtCount", boughtCount);
    record("expiredCount", expiredCount);
}

void SavedProgress::Monster::Members(Record& record) {
    record("id", id);
    record("value", value);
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
