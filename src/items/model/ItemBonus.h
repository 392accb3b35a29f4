/*
 * Describes a bonus as a kind, a number and a localization key, held by value in items and
 * enchantments. One that nobody has filled in has the kind `None` and the value 0.
 */
#pragma once

#include <QString>

class Record;

// One advantage that an item, an enchantment or a skin gives while it is worn.
struct ItemBonus {
    // The numbers follow from the order, `None` being 0 and `HitMonster` 30, so a kind inserted in
    // between shifts those after it.
    enum class BonusType {
        None,
        ReduceTap,
        IncreaseBlockLevel,
        PassiveTaps,
        Damage,
        CritChance,
        CritMultiplier,
        DefaultBlockLevelBonus,
        MergeExp,
        MonsterWinReward,
        RandomBoxProbability,
        DecreaseMonsterHP,
        AddEmeralds,
        AddBuildingBlocks,
        AdditionalBuildingBlockChance,
        BowDamage,
        ReduceMeltingTime,
        AdditionalGoodsBonus,
        DecreaseBuildingCost,
        DoubleTapChance,
        DecreaseContractDelay,
        DecreaseEnchantCost,
        OneHitWinChance,
        IncreaseMonsterProbability,
        AdditionalBlockEvery5,
        RandomChestEmeraldsDrop,
        EmeraldsOnGatherBonus,
        ChestEmeraldsDrop,
        IncreaseBlockDropLevel,
        MonsterWinRewardPerc,
        HitMonster,
    };

    void Members(Record& record);

    float value = 0;
    BonusType type = BonusType::None;
    QString localizationKey;
};
