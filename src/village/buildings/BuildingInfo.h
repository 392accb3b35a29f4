#pragma once

#include "village/buildings/BuildingLevel.h"

// One level of a plain building: built brick by brick, or bought at once with emeralds.
struct BuildingInfo : BuildingLevel {
    void Members(Record& record) override;
    int BuildingBlocksCost() const override { return buildingCost; }

    int buildingCost = 0;
    bool requiresEmeralds = false;
    Sprite emptyBuildingSprite;
    Sprite halfBuiltSprite;
    Sprite completeBuildingSprite;

    VillageBuildingState buildingState;
    Event<float> onBuildingProgressEvent;

private:
    const VillageBuildingState& State() const override { return buildingState; }
    VillageBuildingState& State() override { return buildingState; }
    void RaiseBricksProgress() override { onBuildingProgressEvent.Raise(CurrentBricksProgress()); }
};
