/*
 * Works out a level's brick price under the village's modifier, once SetForThisVillage has made
 * this object the one that BuildingLevel consults.
 */
#include "village/buildings/BuildingCostModifier.h"

#include "village/VillageGameState.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingLevel.h"

#include <cmath>

int BuildingCostModifier::Apply(const BuildingLevel& level) const {
    if (level.ignoreCostModifiers)
        return level.BuildingBlocksCost();
    // The bonus is taken off the multiplier itself: 0.8 with a bonus of 0.1 leaves 0.7, so 50
    // bricks become 35.
    const float share = multiplier - VillageProgress::Instance()->BuildingCostBonus();
    // Halves go to the even neighbour.
    return static_cast<int>(std::lrint(share * static_cast<float>(level.BuildingBlocksCost())));
}

void BuildingCostModifier::SetForThisVillage() const {
    VillageGameState::SetBuildingCostModifier(this);
}
