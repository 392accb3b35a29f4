/*
 * Turns the worn items into player stats in two steps. Sum adds up the bonuses, potion upgrades,
 * enchantments, armour and income of the worn pieces, and Follow brings the stats into line with
 * the result. Most stats are set to the new total, while a few that have other sources too are
 * moved by the difference from the earlier total. The caller therefore takes Sum before it changes
 * what is worn, and hands it to Follow afterwards.
 */
#include "items/equipment/WornStats.h"

#include "engine/Log.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/stats/PlayerStats.h"
#include "field/stats/StatChange.h"
#include "items/equipment/CharacterManager.h"
#include "items/model/Enchantment.h"
#include "items/model/Item.h"
#include "items/model/PotionBonus.h"

#include <cmath>

namespace {

using namespace StatChange;
using Bonus = ItemBonus::BonusType;
using WornStats::Totals;

// The kinds of bonus that count when they come from an enchantment. An enchantment of another kind
// adds nothing, even where Count has a case for it.
constexpr std::array kEnchantmentBonuses{
    Bonus::Damage,           Bonus::DefaultBlockLevelBonus, Bonus::MergeExp,
    Bonus::MonsterWinReward, Bonus::DecreaseMonsterHP,      Bonus::AdditionalBuildingBlockChance,
    Bonus::BowDamage};

// A whole-number stat takes each piece's amount without its fraction.
double Whole(double value) {
    // Rounds towards zero, and for each piece on its own: 2.7 counts as 2, so two such pieces give
    // 4 and not 5.
    return std::trunc(value);
}

// Adds one bonus to the total of its kind. With onBow set, damage, critical chance and critical
// multiplier go to the bow's own totals, so that a worn bow does not strengthen ordinary hits. The
// other kinds ignore the flag.
void Count(Totals& totals, Bonus type, double value, bool onBow = false) {
    switch (type) {
    case Bonus::ReduceTap:
        totals.tapsSaved += Whole(value);
        return;
    case Bonus::Damage:
        (onBow ? totals.bowDamage : totals.rawDamage) += Whole(value);
        return;
    // Keeps its fraction, as the stat is a float: two pieces of 0.5 make a whole level.
    case Bonus::DefaultBlockLevelBonus:
        totals.blockLevels += value;
        return;
    case Bonus::CritChance:
        (onBow ? totals.bowCritChance : totals.critChance) += value;
        return;
    case Bonus::CritMultiplier:
        (onBow ? totals.bowCritMultiplier : totals.critMultiplier) += value;
        return;
    case Bonus::IncreaseBlockLevel:
        totals.blockUpgradeChance += Whole(value);
        return;
    case Bonus::MergeExp:
        totals.mergeExperience += Whole(value);
        return;
    case Bonus::MonsterWinReward:
        totals.monsterReward += Whole(value);
        return;
    case Bonus::RandomBoxProbability:
        totals.randomBox += value;
        return;
    case Bonus::DecreaseMonsterHP:
        totals.monsterHp += value;
        return;
    case Bonus::AddEmeralds:
        totals.emeralds += Whole(value);
        return;
    case Bonus::AddBuildingBlocks:
        totals.buildingBlocks += Whole(value);
        return;
    case Bonus::AdditionalBuildingBlockChance:
        totals.buildingBlockChance += Whole(value);
        return;
    // Reached through enchantments, since CountItem skips a piece's own bonus of this kind.
    case Bonus::BowDamage:
        totals.bowDamage += Whole(value);
        return;
    case Bonus::HitMonster:
        totals.hitMonster += Whole(value);
        return;
    // Counts pieces and ignores the value, because Follow only compares their number with the one
    // before.
    case Bonus::PassiveTaps:
        ++totals.passiveTapPieces;
        return;
    default:
        return;
    }
}

// Maps a potion's kind to the item bonus that it raises; other kinds add nothing. The amount is
// the one gathered on the item, not the one in the potion's own entry.
void CountUpgrade(Totals& totals, PotionBonus::PotionBonusType kind, double value) {
    if (kind == PotionBonus::PotionBonusType::AddEquipmentBlockLevel)
        Count(totals, Bonus::DefaultBlockLevelBonus, value);
    if (kind == PotionBonus::PotionBonusType::AddSwordDamage)
        Count(totals, Bonus::Damage, value);
}

void CountItem(Totals& totals, const Item& item) {
    const ItemSO& entry = *item.itemSO;
    for (const ItemBonus& bonus : entry.bonuses) {
        // A plain Damage bonus on a bow is what reaches the bow's total from the piece itself; its
        // BowDamage bonus is passed over.
        if (bonus.type != Bonus::BowDamage)
            Count(totals, bonus.type, bonus.value, entry.type == ItemSO::Type::Bow);
    }
    if (item.potionBonus)
        CountUpgrade(totals, item.potionBonus->type, item.potionBonusValue);
    if (item.enchantment && std::ranges::count(kEnchantmentBonuses, item.enchantment->Bonus.type) > 0)
        Count(totals, item.enchantment->Bonus.type, item.enchantment->Bonus.value);
    totals.armor += entry.armor;
    totals.income += entry.income;
}

// Writes a total into a stat and skips one that has not changed. Whole-number stats are held
// within the range of their type. The total is converted before the comparison, because 0.1 as a
// double differs from 0.1 as a float and would look like a change each time.
template <class T> void SetTo(const char* line, T& stat, double total) {
    const T value = [&] {
        if constexpr (std::is_integral_v<T>)
            return Saturated<T>(total);
        else
            return static_cast<T>(total);
    }();
    if (value != stat)
        Set(line, stat, value);
}

} // namespace

Totals WornStats::Sum() {
    Totals totals;
    // The const view keeps the loop from detaching the shared list, which a range loop over a
    // mutable QList may do.
    for (const EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots)) {
        // Goes by what is worn and not by what lies in the slot, so a piece counts until Unequip
        // takes it off.
        if (slot->Worn())
            CountItem(totals, slot->Worn());
    }
    return totals;
}

void WornStats::Follow(const Totals& before) {
    const Totals now = Sum();
    GameController& game = *GameController::Instance();
    PlayerStats& stats = game.Stats();

    // Damage and block levels are reached through a getter and a setter, so SetTo, which needs a
    // reference to the stat, cannot serve them.
    if (const int damage = Saturated<int>(now.rawDamage); damage != stats.RawDamage()) {
        stats.SetRawDamage(damage);
        Report("RawDamage updated to {0}", stats.RawDamage());
    }
    if (const auto levels = static_cast<float>(now.blockLevels); levels != stats.DefaultBlockLevelBonusArmor()) {
        stats.SetDefaultBlockLevelBonusArmor(levels);
        Report("DefaultBlockLevelBonusArmor updated to {0}", stats.DefaultBlockLevelBonusArmor());
    }
    SetTo("CritChance updated to {0}", stats.CritChance, now.critChance);
    SetTo("CritMultiplier updated to {0}", stats.critMultiplier, now.critMultiplier);
    SetTo("BowDamage updated to {0}", stats.RawBowDamage, now.bowDamage);
    SetTo("BowCritChance updated to {0}", stats.BowCritChance, now.bowCritChance);
    // The bow's multiplier has a base that holds without equipment, so the pieces' total goes on
    // top of it; with nothing worn the base alone remains.
    SetTo("BowCritMultiplier updated to {0}", stats.BowCritMultiplier,
          PlayerStats::bareBowCritMultiplier + now.bowCritMultiplier);
    SetTo("BlockUpgradeChance updated to {0}", stats.BlockUpgradeChance, now.blockUpgradeChance);
    SetTo("MergeExperienceBonus updated to {0}", stats.MergeExperienceBonus, now.mergeExperience);
    SetTo("MonsterRewardBonus updated to {0}", stats.MonsterRewardBonus, now.monsterReward);
    SetTo("DecreaseMonsterHPBonus updated to {0}", stats.DecreaseMonsterHPBonus, now.monsterHp);
    SetTo("AdditionalBuildingBlocks updated to {0}", stats.AdditionalBuildingBlocks, now.buildingBlocks);
    SetTo("AdditionalBlockChanceValue updated to {0}", stats.AdditionalBlockChanceValue, now.buildingBlockChance);
    SetTo("HitMonster updated to {0}", stats.HitMonster, now.hitMonster);
    SetTo("Armor updated to {0}", stats.Armor, now.armor);

    // Skins add to these two as well, and the tap counter is the mine's own; all three take catalogue amounts
    // only, never a saved number, so the difference is exact.
    if (now.randomBox != before.randomBox)
        Add("RandomBoxProbBonus updated to {0}", stats.RandomBoxProbBonus,
            static_cast<float>(now.randomBox - before.randomBox));
    if (now.emeralds != before.emeralds)
        Add("AdditionalEmeralds updated to {0}", stats.AdditionalEmeralds,
            static_cast<float>(now.emeralds - before.emeralds));
    // Saved taps lower the counter, hence the minus sign: going from 1 saved to 3 passes -2, and
    // going back passes +2.
    if (now.tapsSaved != before.tapsSaved) {
        game.Mining().UpdateTapCounter(-Saturated<int>(now.tapsSaved - before.tapsSaved));
        Report("Tap count updated to {0}", game.Mining().DefaultTapCounter());
    }
    // Only a drop in the number of such pieces, for example from 1 to 0, resets the stat; putting
    // one on leaves it alone.
    if (now.passiveTapPieces < before.passiveTapPieces)
        stats.PassiveTaps = 0;

    stats.SetIncomePercentageArmor(Saturated<int>(now.income));
    Log::Info("IncomePercentageArmor updated to {0}", stats.IncomePercentageArmor());
}
