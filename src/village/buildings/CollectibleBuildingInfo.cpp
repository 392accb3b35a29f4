/*
 * Adds the second material of a collectible stage, blocks from the chest, to the brick handling of
 * BuildingLevel. AddResource takes one unit per call and then runs the shared completion check,
 * which for these stages demands bricks and blocks alike. The price in blocks is used as recorded,
 * without the village's modifier or discount.
 */
#include "village/buildings/CollectibleBuildingInfo.h"

#include "engine/Format.h"
#include "engine/Saturating.h"
#include "engine/SavedNames.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"

void CollectibleBuildingInfo::Members(Record& record) {
    record("buildingBlocksCost", buildingBlocksCost);
    record("neededResource", neededResource);
    record("availAtResource", availAtResource);
    record("resourcesCost", resourcesCost);
    record("ignoreCostModifiers", ignoreCostModifiers);
    record("locTitle", locTitle);
    record("locDescription", locDescription);
    record("level", level);
    record("image", image);
    record("popupImage", popupImage);
    record("icon", icon);
    record("isFirstLvl", isFirstLvl);
    record("isFinalLvl", isFinalLvl);
    record("isPremium", isPremium);
}

float CollectibleBuildingInfo::CurrentResourcesProgress() const {
    // A stage that asks for no blocks counts as full, which also avoids a division by zero.
    return resourcesCost > 0 ? static_cast<float>(CurrentResourcesAmount()) / static_cast<float>(resourcesCost) : 1;
}

QString CollectibleBuildingInfo::ResourcesText() const {
    return Format("{0}/{1}", CurrentResourcesAmount(), RequiredResourcesAmount());
}

bool CollectibleBuildingInfo::IsResourceAtHand() const {
    // The price is tested first, so a stage without one does not query the chest for a
    // neededResource that may be null.
    return resourcesCost > 0 && NeedsResources() && InventoryService::Instance()->GetItemAmount(neededResource) > 0;
}

void CollectibleBuildingInfo::AddResource() {
    if (!IsResourceAtHand())
        return;
    InventoryService::Instance()->RemoveItemFromInventory(neededResource, 1);
    InventoryService::Instance()->SaveInventory();
    buildingState.resourcesLoaded = SaturatingAdd(buildingState.resourcesLoaded, 1);
    onResourcesProgressEvent.Raise(CurrentResourcesProgress());
    // Comes after the progress event, so listeners see the last unit arrive before the stage is
    // reported built. With 5/5 blocks but 39/40 bricks it stays unbuilt.
    UpdateBuildingState();
}

int CollectibleBuildingInfo::ResourcesInPlay(int saved) const {
    return Saved::Within(Format("blocks of {0}", name), saved, 0, std::max(0, resourcesCost));
}
