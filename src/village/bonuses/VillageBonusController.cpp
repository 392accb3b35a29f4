/*
 * Rebuilds the village's bonuses from nothing each time it is asked, by walking the plain building
 * presets and then the collectible stages. The results land in the VillageBonuses fields of the
 * controller itself, and the field's PlayerStats is told to refresh where it shows them.
 * VillageProgress must have filled its lists before Awake here, and it calls UpdateBonuses
 * whenever a level is built.
 */
#include "village/bonuses/VillageBonusController.h"

#include "engine/Log.h"
#include "field/GameController.h"
#include "field/stats/PlayerStats.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusCollection.h"
#include "village/buildings/CollectibleBuildingInfo.h"

namespace {

PlayerStats& Stats() {
    return GameController::Instance()->Stats();
}

void ShowBlockBonus() {
    Stats().UpdateBlockStat();
    Log::Info("DefaultBlockLevelBonus updated to {0}", Stats().DefaultBlockLevelBonus());
}

} // namespace

const QList<VillageBonusPreset>& VillageBonusController::Presets() {
    return Assets::Load<VillageBonusCollection>("VillageBonusCollection")->objects;
}

// Stages with the same title key count as one building, so stages of different buildings must not
// share a title.
void VillageBonusController::Awake() {
    for (CollectibleBuildingInfo* stage : std::as_const(VillageProgress::Instance()->collectibleBuildings))
        collectiblePresets[stage->locTitle].append(stage);
}

void VillageBonusController::UpdateBonuses() {
    Log::Info("UpdateBonuses");
    // Resets only the bonus fields and leaves collectiblePresets alone. Without it
    // CollectibleBlockBonus, which is added to, would grow with each call.
    static_cast<VillageBonuses&>(*this) = {};

    for (const VillageBonusPreset& preset : Presets()) {
        if (preset.buldingLvl2.IsEarned())
            ApplyBonus(preset.buldingLvl2);
        else if (preset.buldingLvl1.IsEarned())
            ApplyBonus(preset.buldingLvl1);
    }
    for (const QList<CollectibleBuildingInfo*>& stages : std::as_const(collectiblePresets)) {
        // Levels count from 0, so height is the highest built level plus 1. With levels 0 and 1
        // built the building adds 2, not 1 + 2.
        int height = 0;
        for (const CollectibleBuildingInfo* stage : stages) {
            if (stage->IsBuilt())
                height = std::max(height, stage->level + 1);
        }
        if (height > 0)
            ApplyCollectibleBonus(height);
    }

    // A bonus that was lost must leave the labels too.
    Stats().UpdateDamageStat();
    Stats().UpdateBlockStat();
}

// Assigns rather than adds, so when two earned presets give the same kind of bonus, the later one
// in the list stands.
void VillageBonusController::ApplyBonus(const VillageBuildingBonusInfo& bonusInfo) {
    const float value = bonusInfo.value;
    const int whole = static_cast<int>(value);
    switch (bonusInfo.bonus) {
    case VillageBonus::Damage:
        Damage = whole;
        Stats().UpdateDamageStat();
        return Log::Info("Damage updated to {0}", Stats().Damage());
    case VillageBonus::CritMultiplier:
        CritMultiplier = value;
        return Log::Info("CritMultiplier updated to {0}", Stats().CritMultiplier());
    case VillageBonus::BlockLevel:
        BlockUpgradeLevel = whole;
        return ShowBlockBonus();
    case VillageBonus::MonsterReward:
        MonsterGoldReward = whole;
        return Log::Info("MonsterGoldRewardBonus updated to {0}", Stats().MonsterGoldRewardBonus());
    case VillageBonus::EmeraldChance:
        AdditionalEmeraldsChance = value;
        // A value of exactly 1 gives 2 here, and anything else, such as 0.25, gives 1.
        AdditionalEmeraldsChanceValue = value == 1 ? 2 : 1;
        Log::Info("AdditionalEmeraldsChance updated to {0}", Stats().AdditionalEmeraldsChance());
        return Log::Info("AdditionalEmeraldsChanceValue updated to {0}", Stats().AdditionalEmeraldsChanceValue());
    case VillageBonus::PassiveIncome:
        PassiveIncome = whole;
        Stats().UpdateGoldPerSecond(false);
        return Log::Info("PassiveIncome updated to {0}", Stats().IncomePercentage());
    case VillageBonus::BowDamage:
        BowDamage = whole;
        return Log::Info("BowDamage updated to {0}", Stats().BowDamage());
    case VillageBonus::AddChest:
        AdditionalChestChance = whole;
        return Log::Info("AdditionalChestChance updated to {0}", Stats().AdditionalChestChance());
    case VillageBonus::PassiveTap:
        PassiveTapDelay = value;
        return Log::Info("PassiveTapDelay updated to {0}", value);
    }
}

// Adds up over the collectible buildings: heights of 3 and 2 give 5.
void VillageBonusController::ApplyCollectibleBonus(int value) {
    CollectibleBlockBonus += value;
    ShowBlockBonus();
}
