/*
 * Names the recorded members of contracts and of the pools they are drawn from, and finds the name
 * of a goal or reward.
 */
#include "quests/contracts/ContractPreset.h"

#include "items/model/ItemSO.h"

QString ContractGoal::Name() const {
    // The item wins if both are set.
    return item ? item->name : monsterName;
}

QString ContractReward::Name() const {
    return item ? item->name : QString();
}

// currentCount is left out, so a goal read from an asset starts at its default of 0.
void ContractGoal::Members(Record& record) {
    record("contractGoalType", contractGoalType);
    record("monsterName", monsterName);
    record("item", item);
    record("count", count);
}

void ContractReward::Members(Record& record) {
    record("item", item);
    record("count", count);
    record("category", category);
}

// Both dates and ContractState are left out, so a preset read from an asset starts as Available,
// with default dates.
void ContractPreset::Members(Record& record) {
    record("Id", Id);
    record("TitleLocalizationKey", TitleLocalizationKey);
    record("ContractGoals", ContractGoals);
    record("ContractType", ContractType);
    record("TimeToFinish", TimeToFinish);
    record("Reward", Reward);
    record("Experience", Experience);
}

void GoalDefeatPreset::Members(Record& record) {
    record("name", name);
    record("cost", cost);
}

void GoalBringPreset::Members(Record& record) {
    record("item", item);
    record("cost", cost);
}

void RewardPreset::Members(Record& record) {
    record("RewardCategory", RewardCategory);
    record("Item", Item);
    record("Cost", Cost);
    record("Amount", Amount);
}
