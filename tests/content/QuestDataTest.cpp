/*
 * Checks that quests, story chapters and contracts refer to each other and to their rewards
 * consistently. Quests are looked up in two ways, by id and by index in hundredths, and both must
 * single out one record. Contracts are checked per slot, and the pools of their generator by the
 * number of different entries.
 */
#include "ContentTest.h"
#include "quests/story/StoryQuest.h"

// What the rules of quests and contracts take for granted.

namespace {

using QuestData = ContentTest;

TEST_F(QuestData, TheQuestsThatTheRulesFinishByNameExist) {
    for (const char* id : {"Potion", "BrewingStandButton", "OvenButton", "MineButton", "EnchantmentTableButton",
                           "Gold Ingot", "Iron Ingot", "Netherite Ingot", "Diamond"})
        EXPECT_NE(FindQuest(id), nullptr) << id;
}

TEST_F(QuestData, QuestsAreDistinctPayAndChainInHundredths) {
    QHash<long, const Quest*> byIndex;
    // Rounding matters: 0.29 times 100 can come out just below 29, and cutting it off would give
    // 28.
    const auto hundredths = [](const Quest& quest) { return std::lround(quest.Index * 100); };
    for (const Quest& quest : Quests())
        byIndex.insert(hundredths(quest), &quest);
    // Quests with the same index overwrite each other in the hash, so a duplicate shows up as a
    // smaller size.
    EXPECT_EQ(byIndex.size(), Quests().size());

    for (const Quest& quest : Quests()) {
        SCOPED_TRACE(quest.Id);
        // The lookup returns the first match, so the second of two quests with one id fails.
        EXPECT_EQ(FindQuest(quest.Id), &quest);
        EXPECT_TRUE(quest.IsHidden());
        EXPECT_TRUE(quest.rewardType != RewardType::Item || quest.rewardItem);
        EXPECT_TRUE(quest.rewardType != RewardType::Block ||
                    (quest.rewardItem && quest.rewardItem->IsBlock() && quest.rewardItemCount > 0));
        if (!quest.isChain)
            continue;
        EXPECT_EQ(quest.Type, QuestType::DefeatCount) << "Other chained quests have no row while they are active";
        // The next link of a chain is the quest one hundredth further on: after 12.34 comes 12.35.
        // It must wait on this quest and start where this one stops, so a prevValue of 10 and a
        // goalValue of 5 call for a prevValue of 15.
        const Quest* next = byIndex.value(hundredths(quest) + 1);
        EXPECT_TRUE(quest.isEndOfChain ||
                    (next && next->HiddenBeforeId == quest.Id && next->prevValue == quest.prevValue + quest.goalValue));
    }
    for (const StoryQuest& chapter : Objects<StoryQuestCollection>("StoryQuestCollection")) {
        // toInt gives 0 for text that is not a number, so an ordinary name passes and "12" fails.
        EXPECT_EQ(chapter.Id.toInt(), 0) << chapter.Id << " would be taken for a block's card";
        EXPECT_TRUE(!chapter.Card.isEmpty() && chapter.rewardType != RewardType::Income) << chapter.Id;
    }
}

TEST_F(QuestData, ContractsAreNumberedInOrderAndOnlyComplexOnesAskForEmeralds) {
    constexpr int kDay = 86400;
    EXPECT_TRUE(std::ranges::none_of(Contracts("Simple"), &ContractPreset::IsMonetization));
    for (const char* slot : {"Simple", "Complex"}) {
        // Numbering may start anywhere from 0 up, but must then rise by one without gaps within
        // the slot.
        int id = Contracts(slot).at(0).Id;
        EXPECT_GE(id, 0);
        for (const ContractPreset& contract : Contracts(slot)) {
            SCOPED_TRACE(contract.TitleLocalizationKey);
            EXPECT_EQ(contract.Id, id++);
            EXPECT_LT(contract.TimeToFinish, kDay);
            ASSERT_FALSE(contract.ContractGoals.isEmpty());
            const bool paysEmeralds = std::ranges::any_of(contract.Reward, [](const ContractReward& reward) {
                return reward.category == RewardCategory::Emeralds && reward.item == Named("Emeralds");
            });
            // Such a contract must ask for emeralds in its first goal and also have emeralds among
            // its rewards.
            EXPECT_TRUE(!contract.IsMonetization() ||
                        (contract.ContractGoals[0].item == Named("Emeralds") && paysEmeralds));
        }
    }
}

TEST_F(QuestData, TheGeneratorsPoolsAreLargeEnoughForTheLongestContract) {
    // Counts an entry only if it is the first in the pool with its value, found by comparing
    // addresses. A pool of a, b, a gives 2.
    const auto distinct = [](const auto& pool, auto member) {
        return std::ranges::count_if(
            pool, [&](const auto& entry) { return &*std::ranges::find(pool, entry.*member, member) == &entry; });
    };
    EXPECT_GE(distinct(Objects<GoalsDefeatCollection>("Contracts/GoalsDefeatCollection"), &GoalDefeatPreset::name), 6);
    EXPECT_GE(distinct(Objects<GoalsBringCollection>("Contracts/GoalsBringCollection"), &GoalBringPreset::item), 8);
    EXPECT_GE(distinct(Objects<RewardCollection>("Contracts/RewardCollection"), &RewardPreset::RewardCategory), 5);
}

} // namespace
