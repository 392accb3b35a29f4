/*
 * Does the arithmetic of the task quests: the level behind an index, the next index of a chain,
 * progress towards a goal and rewards based on income. It also hands the quests' fields to the
 * record.
 */
#include "quests/tasks/Quest.h"
#include "engine/Saturating.h"

namespace {

constexpr float kStepsPerIndex = 100;
constexpr int kStepsBeforeFirstLevel = 99;
// A flat reward for a player who earns no coins per second, where the product would be zero.
constexpr quint64 kRewardWithoutIncome = 1000;

// Whole hundredths, since in single precision 1.05 times 100 falls just short of 105.
int Steps(float index) {
    return qRound(index * kStepsPerIndex);
}

} // namespace

void QuestResource::Members(Record& record) {
    record("Count", Count);
    record("Sprite", Sprite);
}

void QuestRecipe::Members(Record& record) {
    record("Resources", Resources);
    record("Result", Result);
    record("ResultCount", ResultCount);
}

void Quest::Members(Record& record) {
    QuestEntry::Members(record);
    record("Name", Name);
    record("Description", Description);
    record("Condition", Condition);
    record("AddDescription", AddDescription);
    record("AddCondition", AddCondition);
    record("AddCondition2", AddCondition2);
    record("Resources", Resources);
    record("Recipe", Recipe);
    record("questPanel", questPanel);
    record("Type", Type);
    record("MineCloseType", MineCloseType);
    record("goalKey", goalKey);
    record("Level", Level);
    record("HiddenBeforeId", HiddenBeforeId);
    record("HiddenBeforeIdInPlot", HiddenBeforeIdInPlot);
    record("HiddenBeforeCraft", HiddenBeforeCraft);
    record("ItemType", ItemType);
    record("isChain", isChain);
    record("isEndOfChain", isEndOfChain);
    record("rewardItem", rewardItem);
    record("rewardItemCount", rewardItemCount);
    record("RewardSeconds", RewardSeconds);
}

QString Quest::GetQuestType() const {
    switch (questPanel) {
    case QuestPanel::Achievment:
        return "Mine";
    case QuestPanel::Craft:
        return "Craft";
    case QuestPanel::Monsters:
        return "Hunt";
    case QuestPanel::Village:
        return "Achiev";
    case QuestPanel::Story:
        return "Story";
    }
    return {};
}

int Quest::LevelOfIndex() const {
    // Index 1.05 is 105 steps, and 105 - 99 gives level 6.
    return Steps(Index) - kStepsBeforeFirstLevel;
}

float Quest::NextIndex() const {
    // From index 1.09 this gives (109 + 1) / 100 = 1.10. Counting in whole steps keeps rounding
    // errors from adding up along a chain.
    return static_cast<float>(Steps(Index) + 1) / kStepsPerIndex;
}

int Quest::Progress(int total) const {
    // Widened before the subtraction so it cannot overflow. With goal 10 and prevValue 25, a total
    // of 20 gives 0, 31 gives 6 and 40 gives 10.
    return static_cast<int>(std::min<qint64>(goalValue, std::max<qint64>(0, qint64{total} - prevValue)));
}

quint64 Quest::IncomeReward(quint64 coinsPerSecond) const {
    // An income of 5 over 600 seconds pays 3000, and a product too large for the type stays at its
    // maximum.
    return coinsPerSecond == 0 ? kRewardWithoutIncome : SaturatingMultiply(coinsPerSecond, RewardSeconds);
}
