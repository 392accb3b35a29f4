/*
 * Combines the player's own strengths with what the village, boosts and potions lend, and keeps
 * the label texts and the coin income in step. The getters compute on each call, but the labels
 * and the coins per second are stored results. A change of boost or potion therefore shows only
 * after the matching Update method has run; the setters here that feed a label or the income call
 * it themselves. Sums that saved gear could push past their type saturate instead of wrapping.
 */
#include "field/stats/PlayerStats.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/boosts/BoostController.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"
#include "items/potions/TempBonusController.h"
#include "village/bonuses/VillageBonusController.h"

namespace {

constexpr int kBoostedBlockLevels = 2;
constexpr int kBoxEmeraldChance = 10;
// A surprise box holds one emerald, and one more for each of these that a roll of 0 to 99 stays under.
constexpr std::array kSurpriseEmeraldSteps{55, 25, 10, 5};

const VillageBonuses& Village() {
    return *VillageBonusController::Instance();
}

const BoostController& Boosts() {
    return *BoostController::Instance();
}

const TempBonusController& Potions() {
    return *TempBonusController::Instance();
}

// Orange marks help from a boost or potion; village and gear bonuses leave the colour alone.
QString StatText(const QString& value, bool raised) {
    return raised ? Format("<color=orange>{0}</color>", value) : value;
}

} // namespace

int PlayerStats::Damage() const {
    // A skin sharpens a weapon; it does nothing for bare hands.
    int base = SaturatingAdd(SaturatingAdd(damage, Village().Damage), damage > 0 ? skinDamage : 0);
    // Bare hands deal the default only when gear and village add up to nothing. With a boost and a
    // potion of 4 that gives 3 * 2 + 4 = 10: the potion is added after the doubling and is not
    // doubled itself.
    if (base <= 0)
        base = defaultDamage;
    return SaturatingAdd(SaturatingMultiply(base, Boosts().IsDamageBoostActive() ? 2 : 1), Potions().SwordDamage());
}

void PlayerStats::SetRawDamage(int value) {
    damage = value;
    UpdateDamageStat();
}

void PlayerStats::SetSkinDamage(int value) {
    skinDamage = value;
    UpdateDamageStat();
}

float PlayerStats::CritMultiplier() const {
    return critMultiplier + Village().CritMultiplier;
}

int PlayerStats::BowDamage() const {
    return SaturatingAdd(RawBowDamage, Village().BowDamage);
}

int PlayerStats::MonsterGoldRewardBonus() const {
    return SaturatingAdd(monsterGoldRewardBonus, Village().MonsterGoldReward);
}

int PlayerStats::IncomePercentage() const {
    return SaturatingAdd(incomePercentageArmor, Village().PassiveIncome);
}

void PlayerStats::SetIncomePercentageArmor(int value) {
    // The income must be counted again here, because the stored coins per second already include
    // the old percentage.
    incomePercentageArmor = value;
    UpdateGoldPerSecond();
}

quint64 PlayerStats::WithIncomeBonuses(quint64 coins, bool isBoostActive) const {
    // A negative percentage counts as 0, as the cast to unsigned would make it huge. The
    // percentage comes before the doubling: 100 coins at 25 percent become 125, then 250.
    coins = SaturatingAdd(coins, SaturatingPercent(coins, static_cast<quint64>(std::max(IncomePercentage(), 0))));
    // The argument and the running boost are alternatives, so both together still only double.
    return isBoostActive || Boosts().IsIncomeBoostActive() ? SaturatingMultiply(coins, 2) : coins;
}

void PlayerStats::UpdateGoldPerSecond(bool isBoostActive) {
    quint64 income = 0;
    // A block that is not open earns nothing until it is opened and the income is counted again.
    for (const BrickController* block : game_.Grid().Blocks())
        income = SaturatingAdd(income, block->Open() ? block->GoldPerSecond() : 0);
    UserProgress::Current()->SetCoinsPerSecond(WithIncomeBonuses(income, isBoostActive));
}

int PlayerStats::DefaultBlockLevelBonus() const {
    int levels = Saturated<int>(defaultBlockLevelBonusArmor);
    for (const int more : {Village().BlockUpgradeLevel, Village().CollectibleBlockBonus, Potions().BlockLvl(),
                           Boosts().IsBlockBoostActive() ? kBoostedBlockLevels : 0})
        levels = SaturatingAdd(levels, more);
    // Capped at the top of the ladder, so the bonus alone never exceeds the highest block there
    // is.
    return std::min(levels, MergeController::Instance()->MaxPossibleBlock());
}

void PlayerStats::SetDefaultBlockLevelBonusArmor(float value) {
    defaultBlockLevelBonusArmor = value;
    UpdateBlockStat();
}

int PlayerStats::AdditionalChestChance() const {
    return Village().AdditionalChestChance;
}

int PlayerStats::GetChestEmeralds() const {
    return ChestEmeraldsDrop && Random::Chance(kBoxEmeraldChance) ? 1 : 0;
}

int PlayerStats::GetRandomChestEmeralds() const {
    if (!RandomChestEmeraldsDrop)
        return 0;
    // One roll is held against all the steps, so they nest. A roll of 7 is under 55, 25 and 10 but
    // not 5, which gives 1 + 3 = 4 emeralds; 60 gives 1, and 3 gives 5.
    const int roll = Random::Int(0, 100);
    return 1 + static_cast<int>(std::ranges::count_if(kSurpriseEmeraldSteps, [&](int step) { return roll < step; }));
}

float PlayerStats::AdditionalEmeraldsChance() const {
    return AdditionalEmeraldsChanceArmor + Village().AdditionalEmeraldsChance;
}

int PlayerStats::AdditionalEmeraldsChanceValue() const {
    return AdditionalEmeraldsChanceValueArmor + Village().AdditionalEmeraldsChanceValue;
}

void PlayerStats::SetAdditionalBlockEvery5(int value) {
    additionalBlockEvery5 = value;
    // A new value starts the count of merges afresh, so merges counted under the old one do not
    // carry over.
    mergeCounterEvery5 = 0;
}

void PlayerStats::UpdateDamageStat() {
    const bool fixedByPotion = Potions().Damage() > 0;
    const bool raised = fixedByPotion || Boosts().IsDamageBoostActive() || Potions().SwordDamage() > 0;
    // Saved gear can raise it to the top of its number, which the label shows in the counters' short form.
    const int damage = std::max(fixedByPotion ? Potions().Damage() : Damage(), 0);
    damageText_ = StatText(CounterText::UpdateText(static_cast<quint64>(damage)), raised);
    Q_EMIT changed();
}

void PlayerStats::UpdateBlockStat() {
    const bool raised = Boosts().IsBlockBoostActive() || Potions().BlockLvl() > 0;
    const int levels = DefaultBlockLevelBonus();
    blockText_ =
        StatText(raised || levels > 0 ? TextUtils::GetSignedValue("+", ToText(levels)) : ToText(levels), raised);
    Q_EMIT changed();
}

void PlayerStats::UpdatePickaxeStat() {
    // The number comes from the mining side, which has to be up to date before this runs; the
    // potion is asked here only for the colour.
    pickaxeText_ = StatText(ToText(game_.Mining().DefaultTapCounter()), Potions().DecreaseTapCounter() > 0);
    Q_EMIT changed();
}
