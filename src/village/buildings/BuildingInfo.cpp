/*
 * Ties a plain level's recorded fields to its members, including those inherited from
 * BuildingLevel; the building state is not among them.
 */
#include "village/buildings/BuildingInfo.h"

void BuildingInfo::Members(Record& record) {
    record("buildingCost", buildingCost);
    record("ignoreCostModifiers", ignoreCostModifiers);
    record("requiresEmeralds", requiresEmeralds);
    record("emptyBuildingSprite", emptyBuildingSprite);
    record("halfBuiltSprite", halfBuiltSprite);
    record("completeBuildingSprite", completeBuildingSprite);
    record("isFirstLvl", isFirstLvl);
    record("isPremium", isPremium);
}
