#include "items/equipment/WornStats.h"

#include "engine/Log.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/stats/PlayerStats.h"
#include "field/stats/StatChange.h"
#include "items/model/Enchantment.h"
#include "items/model/Item.h"
#include "items/model/PotionBonus.h"

namespace {

using namespace StatChange;
using Bonus = ItemBonus::BonusType;

constexpr std::array kEnchantmentBonuses{
    Bonus::Damage,           Bonus::DefaultBlockLevelBonus, Bonus::MergeExp,
    Bonus::MonsterWinReward, Bonus::DecreaseMonsterHP,      Bonus::AdditionalBuildingBlockChance,
    Bonus::BowDamage};

void Apply(Bonus type, float value, bool onBow = false) {
    GameController& game = *GameController::Instance();
    PlayerStats& stats = game.Stats();
    switch (type) {
    case Bonus::ReduceTap:
        game.Mining().UpdateTapCounter(-static_cast<int>(value));
        return Report("Tap count updated to {0}", game.Mining().DefaultTapCounter());
    case Bonus::Damage:
        if (onBow)
            return Apply(Bonus::BowDamage, value);
        stats.SetRawDamage(Sum(stats.RawDamage(), value));
        return Report("RawDamage updated to {0}", stats.RawDamage());
    case Bonus::DefaultBlockLevelBonus:
        stats.SetDefaultBlockLevelBonusArmor(stats.DefaultBlockLevelBonusArmor() + value);
        return Report("DefaultBlockLevelBonusArmor updated to {0}", stats.DefaultBlockLevelBonusArmor());
    case Bonus::CritChance:
        return onBow ? Add("BowCritChance updated to {0}", stats.BowCritChance, value)
                     : Add("CritChance updated to {0}", stats.CritChance, value);
    case Bonus::CritMultiplier:
        return onBow ? Add("BowCritMultiplier updated to {0}", stats.BowCritMultiplier, value)
                     : Add("CritMultiplier updated to {0}", stats.critMultiplier, value);
    case Bonus::IncreaseBlockLevel:
        return Add("BlockUpgradeChance updated to {0}", stats.BlockUpgradeChance, value);
    case Bonus::MergeExp:
        return Add("MergeExperienceBonus updated to {0}", stats.MergeExperienceBonus, value);
    case Bonus::MonsterWinReward:
        return Add("MonsterRewardBonus updated to {0}", stats.MonsterRewardBonus, value);
    case Bonus::RandomBoxProbability:
        return Add("RandomBoxProbBonus updated to {0}", stats.RandomBoxProbBonus, value);
    case Bonus::DecreaseMonsterHP:
        return Add("DecreaseMonsterHPBonus updated to {0}", stats.DecreaseMonsterHPBonus, value);
    case Bonus::AddEmeralds:
        return Add("AdditionalEmeralds updated to {0}", stats.AdditionalEmeralds, value);
    case Bonus::AddBuildingBlocks:
        return Add("AdditionalBuildingBlocks updated to {0}", stats.AdditionalBuildingBlocks, value);
    case Bonus::AdditionalBuildingBlockChance:
        return Add("AdditionalBlockChanceValue updated to {0}", stats.AdditionalBlockChanceValue, value);
    case Bonus::BowDamage:
        return Add("BowDamage updated to {0}", stats.RawBowDamage, value);
    case Bonus::HitMonster:
        return Add("HitMonster updated to {0}", stats.HitMonster, value);
    default:
        return;
    }
}

void ApplyUpgrade(PotionBonus::PotionBonusType kind, float value) {
    if (kind == PotionBonus::PotionBonusType::AddEquipmentBlockLevel)
        Apply(Bonus::DefaultBlockLevelBonus, value);
    if (kind == PotionBonus::PotionBonusType::AddSwordDamage)
        Apply(Bonus::Damage, value);
}

void ApplyAll(const Item& item, int sign) {
    const ItemSO& entry = *item.itemSO;
    const auto factor = static_cast<float>(sign);
    for (const ItemBonus& bonus : entry.bonuses) {
        if (bonus.type != Bonus::BowDamage)
            Apply(bonus.type, factor * bonus.value, entry.type == ItemSO::Type::Bow);
    }
    if (item.potionBonus)
        ApplyUpgrade(item.potionBonus->type, factor * static_cast<float>(item.potionBonusValue));
    if (item.enchantment && std::ranges::count(kEnchantmentBonuses, item.enchantment->Bonus.type) > 0)
        Apply(item.enchantment->Bonus.type, factor * item.enchantment->Bonus.value);

    PlayerStats& stats = GameController::Instance()->Stats();
    Add("Armor updated to {0}", stats.Armor, factor * entry.armor);
    stats.SetIncomePercentageArmor(stats.IncomePercentageArmor() + sign * entry.income);
}

} // namespace

void WornStats::PutOn(const Item& item) {
    ApplyAll(item, 1);
    Log::Info("IncomePercentageArmor percentage updated to {0}",
              GameController::Instance()->Stats().IncomePercentageArmor());
}

void WornStats::TakeOff(const Item& item) {
    ApplyAll(item, -1);
    PlayerStats& stats = GameController::Instance()->Stats();
    if (std::ranges::count(item.itemSO->bonuses, Bonus::PassiveTaps, &ItemBonus::type) > 0)
        stats.PassiveTaps = 0;
    Log::Info("IncomePercentageArmor updated to {0}", stats.IncomePercentageArmor());
}
