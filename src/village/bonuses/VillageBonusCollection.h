/*
 * Describes, as loadable data, the bonuses that plain buildings earn by standing, in pairs of a
 * first and a second level.
 */
#pragma once

#include "village/buildings/BuildingInfo.h"

enum class VillageBonus {
    Damage,
    CritMultiplier,
    BlockLevel,
    MonsterReward,
    EmeraldChance,
    PassiveIncome,
    BowDamage,
    AddChest,
    PassiveTap,
};

struct VillageBuildingBonusInfo {
    void Members(Record& record) {
        record("building", building);
        record("bonus", bonus);
        record("value", value);
    }

    // An entry without a building is never earned.
    bool IsEarned() const { return building && building->IsBuilt(); }

    BuildingInfo* building = nullptr;
    VillageBonus bonus = VillageBonus::Damage;
    // One float serves every kind of bonus. Kinds that count in whole numbers drop the fraction
    // when applied, so 2.9 counts as 2.
    float value = 0;
};

// The second level's bonus replaces the first's.
struct VillageBonusPreset {
    void Members(Record& record) {
        record("buldingLvl1", buldingLvl1);
        record("buldingLvl2", buldingLvl2);
    }

    VillageBuildingBonusInfo buldingLvl1;
    VillageBuildingBonusInfo buldingLvl2;
};

// Which plain building gives which bonus to the field.
struct VillageBonusCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    QList<VillageBonusPreset> objects;
};
