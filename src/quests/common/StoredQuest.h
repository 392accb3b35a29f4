#pragma once

#include "engine/Record.h"
#include "quests/common/QuestTypes.h"

// One quest's progress, as it is saved.
struct StoredQuest {
    QString Id;
    int prevValue = 0;
    QuestState State = QuestState::Hidden;
    bool isNextFinished = false;
    bool Alert = false;
    quint64 Reward = 0;
    bool RewardAvailable = false;

    void Members(Record& record) {
        record("Id", Id, Saved::Id("quest"));
        record("prevValue", prevValue);
        record("State", State);
        record("isNextFinished", isNextFinished);
        record("Alert", Alert);
        record("Reward", Reward);
        record("RewardAvailable", RewardAvailable);
    }
};

// The documents "Quests" and "StoryQuests".
struct StoredQuests {
    QList<StoredQuest> list;

    void Members(Record& record) { record("list", list); }
};
