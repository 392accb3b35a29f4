#pragma once

#include "engine/Assets.h"
#include "engine/Event.h"
#include "engine/Saturating.h"

struct VillageBuildingState {
    bool isBuilt = false;
    int bricksLoaded = 0;
};

// What the levels of plain and collectible buildings share: a brick price, and the moment of becoming built. A level
// is known everywhere by its asset name.
struct BuildingLevel : Asset {
    bool IsBuilt() const { return State().isBuilt; }
    void SetIsBuilt(bool value);
    // Marks the level built if it holds all that it needs. It never takes that back.
    void UpdateBuildingState();

    // The price before and after the village's modifier and the skin's discount.
    virtual int BuildingBlocksCost() const = 0;
    int RequiredBricksAmount() const;
    int CurrentBricksAmount() const { return State().bricksLoaded; }
    int MissingBricks() const { return SaturatingSubtract(RequiredBricksAmount(), CurrentBricksAmount()); }
    float CurrentBricksProgress() const;
    // "12/40"
    QString BricksText() const;
    // Loads a brick that has already been paid for.
    void AddBrick();
    // Saved bricks as the level can hold them: none below nothing, none above its undiscounted price.
    int BricksInPlay(int saved) const;

    bool ignoreCostModifiers = false;
    bool isFirstLvl = false;
    bool isPremium = false;

    Event<> onBuiltEvent;
    Event<const QString&> onBuildingStateUpdate;

protected:
    virtual const VillageBuildingState& State() const = 0;
    virtual VillageBuildingState& State() = 0;
    virtual bool HasAllMaterials() const { return MissingBricks() <= 0; }
    virtual void RaiseBricksProgress() = 0;
};
