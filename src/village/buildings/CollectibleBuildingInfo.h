#pragma once

#include "village/buildings/BuildingLevel.h"

struct ItemSO;

struct VillageCollectibleBuildingState : VillageBuildingState {
    int resourcesLoaded = 0;
};

// One stage of a collectible building, which takes blocks from the chest as well as bricks. The stages of a building
// share their `locTitle`.
struct CollectibleBuildingInfo : BuildingLevel {
    void Members(Record& record) override;
    int BuildingBlocksCost() const override { return buildingBlocksCost; }

    int RequiredResourcesAmount() const { return resourcesCost; }
    int CurrentResourcesAmount() const { return buildingState.resourcesLoaded; }
    bool NeedsResources() const { return CurrentResourcesAmount() < RequiredResourcesAmount(); }
    float CurrentResourcesProgress() const;
    QString ResourcesText() const;
    // Whether a unit is needed and the chest has one.
    bool IsResourceAtHand() const;
    // Moves that unit into the building.
    void AddResource();
    // Saved units as the stage can hold them: none below nothing, none above what it asks.
    int ResourcesInPlay(int saved) const;

    // The block that the player must have reached before this stage opens; none if it is always open.
    ItemSO* UnlockingItem() const { return neededResource ? neededResource : availAtResource; }
    Sprite PopupImage() const { return popupImage.isEmpty() ? image : popupImage; }

    int buildingBlocksCost = 0;
    ItemSO* neededResource = nullptr;
    ItemSO* availAtResource = nullptr;
    int resourcesCost = 0;
    QString locTitle;
    QString locDescription;
    int level = 0;
    Sprite image;
    Sprite popupImage;
    Sprite icon;
    bool isFinalLvl = false;

    VillageCollectibleBuildingState buildingState;
    Event<float> onBricksProgressEvent;
    Event<float> onResourcesProgressEvent;

private:
    const VillageBuildingState& State() const override { return buildingState; }
    VillageBuildingState& State() override { return buildingState; }
    bool HasAllMaterials() const override { return BuildingLevel::HasAllMaterials() && !NeedsResources(); }
    void RaiseBricksProgress() override { onBricksProgressEvent.Raise(CurrentBricksProgress()); }
};
