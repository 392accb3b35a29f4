/*
 * Rolls what a killed monster pays, describes it for the popup and pays it out. `Roll` fixes the
 * coins, experience, blocks and items of both choices at once, so the popup and the later payment
 * read the same stored values and nothing is drawn again. `PayUsual` and `PayUpgraded` run
 * parallel to `Describe`: a change to one side needs the same change on the other, or the player
 * is shown something other than what is paid.
 */
#include "field/monsters/MonsterReward.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/model/Item.h"
#include "items/model/ItemSO.h"
#include "quests/contracts/ContractsController.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kUsualDropPercent = 21;

// The upper bound of the draw is left out, so 4 gives 4 or 5.
int OneOfTwoFrom(int lower) {
    return Random::Int(lower, lower + 2);
}

void PayCoinsAndExperience(quint64 coins, int exp) {
    UserProgress::Current()->AddCoins(coins);
    GameController::Instance()->Experience().UpdateLevelExpirience(exp);
}

// A full field does not cost the player the block: it goes to the chest as the item of its rung.
void PayBlock(int level) {
    GameController& game = *GameController::Instance();
    if (game.Grid().HasEmptySpace()) {
        game.Spawner().SpawnBrickFromInventory(level);
    } else {
        game.Chest().AddItemToInventory(Item(MergeController::Instance()->GetPresset(level)->Item), 1);
    }
}

// The chest marks what it takes in as seen.
void PayDrop(const MonsterDrop& drop) {
    // Goods are told apart by the item's name alone and go to the village, not to the chest.
    if (drop.item->name == "Goods") {
        VillageProgress::Instance()->AddGoods(drop.count);
    } else {
        GameController::Instance()->Chest().AddItemToInventory(Item(drop.item), drop.count);
    }
}

QVariantMap DescribeBlock(int level) {
    return {{"sprite", MergeController::Instance()->GetPresset(level)->Icon}, {"count", ""}, {"wanted", false}};
}

QVariantMap DescribeDrop(const MonsterDrop& drop) {
    return {{"sprite", drop.item->itemSprite},
            {"count", QString::number(drop.count)},
            {"wanted", ContractsController::Instance()->IsContractItem(drop.item->name)}};
}

QVariantMap DescribeChoice(quint64 coins, const QVariantList& prizes) {
    return {{"coins", CounterText::UpdateText(coins)}, {"prizes", prizes}};
}

} // namespace

void MonsterReward::Members(Record& record) {
    record("rewardCoins", rewardCoins);
    record("exp", exp);
    record("usualRewardBlock", usualRewardBlock, Saved::IndexOf("rung"));
    record("upgradedRewardBlock", upgradedRewardBlock, Saved::IndexOf("rung"));
    record("usualItem", usualItem);
    record("upgradedItem", upgradedItem);
}

MonsterReward MonsterReward::Roll(const MonsterPreset& monster) {
    const PlayerStats& stats = GameController::Instance()->Stats();
    const quint64 income = UserProgress::Current()->CoinsPerSecond();
    // An income of 20 a second and 60 reward seconds make 1200 coins. Without income that product
    // would be zero, so the preset's fixed sum stands in.
    const quint64 coins = income != 0 ? SaturatingMultiply(income, monster.RewardSeconds) : monster.RewardFixed;
    const Blocks blocks = RollBlocks(MergeController::Instance()->MaxOpenLevel());

    MonsterReward reward;
    reward.rewardCoins =
        SaturatingAdd(coins, SaturatingPercent(coins, static_cast<quint64>(stats.MonsterGoldRewardBonus())));
    // The flat bonus is added before the factor, and the cast drops the fraction: 10 experience, a
    // bonus of 3 and a factor of 1.5 give 19.5, paid as 19.
    reward.exp =
        static_cast<int>((1 + stats.MonsterWinRewardPerc) * static_cast<float>(monster.Exp + stats.MonsterRewardBonus));
    reward.usualRewardBlock = blocks.usual;
    reward.upgradedRewardBlock = blocks.upgraded;
    // The plain choice gets an item in about one roll of five, the doubled one whenever the
    // monster has a drop to give. The two draws are separate, so the items may differ.
    if (Random::Chance(kUsualDropPercent))
        reward.usualItem = DrawDrop(monster.Drop);
    reward.upgradedItem = DrawDrop(monster.Drop);
    return reward;
}

// The doubled block is two or three rungs below the best and the plain one as far again; the first rungs lack the room.
MonsterReward::Blocks MonsterReward::RollBlocks(int maxOpenLevel) {
    if (maxOpenLevel == 2)
        return {1, 2};
    if (maxOpenLevel < 5)
        return {OneOfTwoFrom(1), maxOpenLevel};
    if (maxOpenLevel == 5)
        return {OneOfTwoFrom(1), OneOfTwoFrom(3)};
    if (maxOpenLevel < 8) {
        const int upgraded = OneOfTwoFrom(4);
        return {OneOfTwoFrom(upgraded - 2), upgraded};
    }
    // With 10 as the best level the doubled block is 7 or 8. From 7 the plain one is 4 or 5, from
    // 8 it is 5 or 6.
    const int upgraded = OneOfTwoFrom(maxOpenLevel - 3);
    return {OneOfTwoFrom(upgraded - 3), upgraded};
}

// Takes the list by value, since the filter below would otherwise thin out the preset's own drops.
// Whatever it returns has an item, which `PayDrop` and `DescribeDrop` rely on.
std::optional<MonsterDrop> MonsterReward::DrawDrop(QList<MonsterDrop> drops) {
    drops.removeIf([](const MonsterDrop& drop) { return drop.isInactive || !drop.item; });
    if (drops.isEmpty())
        return std::nullopt;
    float total = 0;
    for (const MonsterDrop& drop : drops)
        total += drop.probability;
    // Each drop is tried against the weight still left. Weights 2, 3 and 5 give the first 2 in 10,
    // the second 3 in the remaining 8, and the last the rest, which is 20, 30 and 50 percent
    // overall. The last needs no draw, so rounding cannot leave the loop without a result.
    for (qsizetype index = 0; index < drops.size() - 1; ++index) {
        if (Random::Real(0, total) < drops[index].probability)
            return drops[index];
        total -= drops[index].probability;
    }
    return drops.last();
}

void MonsterReward::GuaranteeDrop() {
    if (!upgradedItem)
        return;
    // Replaces whatever the plain roll gave, so that both choices hold the same item.
    usualItem = MonsterDrop{upgradedItem->item, 1};
    upgradedItem->count = 2;
}

void MonsterReward::PayUsual() const {
    PayCoinsAndExperience(rewardCoins, exp);
    // The item takes the place of the block here, while the doubled choice pays both.
    usualItem ? PayDrop(*usualItem) : PayBlock(usualRewardBlock);
}

void MonsterReward::PayUpgraded() const {
    // Only the coins are doubled; the experience is the same for either choice.
    PayCoinsAndExperience(SaturatingMultiply(rewardCoins, 2), exp);
    PayBlock(upgradedRewardBlock);
    if (upgradedItem)
        PayDrop(*upgradedItem);
}

QVariantMap MonsterReward::Describe() const {
    const QVariantList usual{usualItem ? DescribeDrop(*usualItem) : DescribeBlock(usualRewardBlock)};
    QVariantList upgraded{DescribeBlock(upgradedRewardBlock)};
    if (upgradedItem)
        upgraded.append(DescribeDrop(*upgradedItem));
    return {{"exp", exp},
            {"usual", DescribeChoice(rewardCoins, usual)},
            {"upgraded", DescribeChoice(SaturatingMultiply(rewardCoins, 2), upgraded)}};
}
