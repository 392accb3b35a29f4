#pragma once

#include "engine/Assets.h"

// One effect of a potion: at once, as a lasting upgrade of a worn piece, or (the `Tmp` kinds) for `duration` seconds.
struct PotionBonus : Asset {
    enum class PotionBonusType {
        AddExperience,
        AddEquipmentBlockLevel,
        AddSwordDamage,
        SpawnChests,
        SpawnMonsters,
        AddGold,
        AddBuildingBlocks,
        TmpSwordDamage,
        TmpDamage,
        TmpBlockLvl,
        TmpDecreaseTap,
    };

    void Members(Record& record) override;
    bool IsTimed() const { return type >= PotionBonusType::TmpSwordDamage; }
    // What a worn piece keeps for good.
    bool IsUpgrade() const {
        return type == PotionBonusType::AddEquipmentBlockLevel || type == PotionBonusType::AddSwordDamage;
    }

    float value = 0;
    float duration = 0;
    PotionBonusType type = PotionBonusType::AddExperience;
    QString localizationKey;
};
