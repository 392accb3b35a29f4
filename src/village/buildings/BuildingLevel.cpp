/*
 * Carries a level from its first brick to being built. AddBrick counts the brick, raises the
 * progress and then lets UpdateBuildingState decide whether the level is complete. The price is
 * worked out afresh at each call, so progress, text and completion follow the modifier and bonus
 * of the moment.
 */
#include "village/buildings/BuildingLevel.h"

#include "engine/Format.h"
#include "engine/Saturating.h"
#include "engine/SavedNames.h"
#include "village/VillageGameState.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingCostModifier.h"

void BuildingLevel::SetIsBuilt(bool value) {
    if (value == IsBuilt())
        return;
    // The state changes before the events go out, so listeners that ask IsBuilt get the new
    // answer. Clearing it raises only the general update.
    State().isBuilt = value;
    if (value)
        onBuiltEvent.Raise();
    onBuildingStateUpdate.Raise(name);
}

void BuildingLevel::UpdateBuildingState() {
    if (HasAllMaterials())
        SetIsBuilt(true);
}

int BuildingLevel::RequiredBricksAmount() const {
    if (const BuildingCostModifier* modifier = *VillageGameState::buildingCostModifier)
        return modifier->Apply(*this);
    if (!VillageGameState::Instance())
        return BuildingBlocksCost();
    const float share = 1 - VillageProgress::Instance()->BuildingCostBonus();
    // The cast cuts fractions off, unlike the modifier's rounding: 50 bricks at a bonus of 0.25
    // give 37.5 and cost 37.
    return static_cast<int>(share * static_cast<float>(BuildingBlocksCost()));
}

float BuildingLevel::CurrentBricksProgress() const {
    const int required = RequiredBricksAmount();
    return required > 0 ? static_cast<float>(CurrentBricksAmount()) / static_cast<float>(required) : 1;
}

QString BuildingLevel::BricksText() const {
    return Format("{0}/{1}", CurrentBricksAmount(), RequiredBricksAmount());
}

void BuildingLevel::AddBrick() {
    if (RequiredBricksAmount() <= 0 || MissingBricks() <= 0)
        return;
    State().bricksLoaded = SaturatingAdd(State().bricksLoaded, 1);
    RaiseBricksProgress();
    UpdateBuildingState();
}

int BuildingLevel::BricksInPlay(int saved) const {
    // A modifier can raise the price, so the larger one is the limit: 40 bricks scaled to 60 allow
    // 60 saved ones.
    const int most = std::max({0, BuildingBlocksCost(), RequiredBricksAmount()});
    return Saved::Within(Format("bricks of {0}", name), saved, 0, most);
}
