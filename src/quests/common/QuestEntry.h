#pragma once

#include "engine/Assets.h"
#include "quests/common/StoredQuest.h"

// What task and story quests have in common. The controllers work on the loaded entries themselves, so the progress
// inherited from StoredQuest changes in place.
struct QuestEntry : StoredQuest {
    // Orders the quests; in a chain each is 0.01 above the one before.
    float Index = 0;
    Sprite Icon;
    QString NameKey;
    QString DescriptionKey;
    QString ConditionKey;
    int goalValue = 0;
    int HiddenBeforeLvl = -1;
    RewardType rewardType = RewardType::Income;

    void Members(Record& record);

    bool IsHidden() const { return State == QuestState::Hidden; }
    bool IsActive() const { return State == QuestState::Active; }
    bool IsFinished() const { return State == QuestState::Finished; }
    QString IndexText() const;

    void ClearProgress();
    // Takes the saved progress. `prevValue` is fixed in the data and stays.
    void MergeWith(const StoredQuest& stored);

    // The order of a list's rows: rewards to take, quests under way, quests done with, the rest.
    static bool ListedBefore(const QuestEntry* first, const QuestEntry* second);
};
