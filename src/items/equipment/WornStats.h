#pragma once

// What wearing items does to the player's stats. The stats are the sum over all that is worn, taken afresh at each
// change: a saved upgrade may stand anywhere in the range of an int, and a stat that stopped at the end of its range as
// a piece went on would not come back if the same amount were taken off again.
namespace WornStats {

// The amounts that the worn pieces add, each in a range wider than its stat's.
struct Totals {
    double rawDamage = 0;
    double blockLevels = 0;
    double critChance = 0;
    double critMultiplier = 0;
    double bowDamage = 0;
    double bowCritChance = 0;
    double bowCritMultiplier = 0;
    double blockUpgradeChance = 0;
    double mergeExperience = 0;
    double monsterReward = 0;
    double randomBox = 0;
    double monsterHp = 0;
    double emeralds = 0;
    double buildingBlocks = 0;
    double buildingBlockChance = 0;
    double hitMonster = 0;
    double armor = 0;
    double income = 0;
    double tapsSaved = 0;
    int passiveTapPieces = 0;
};

// Over what the character's slots wear at this moment.
Totals Sum();
// Brings the stats from what was worn to what is worn now.
void Follow(const Totals& before);

} // namespace WornStats
