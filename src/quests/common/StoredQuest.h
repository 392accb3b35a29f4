#pragma once

#include "engine/Format.h"
#include "engine/Record.h"
#include "engine/SavedNames.h"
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

    // The saved state, or hidden for a number that names none.
    QuestState StateInPlay() const {
        if (State >= QuestState::Hidden && State < QuestState::StateCount)
            return State;
        Saved::Unknown("quest state", Format("{0} of {1}", static_cast<int>(State), Id));
        return QuestState::Hidden;
    }
};

// The documents "Quests" and "StoryQuests".
struct StoredQuests {
    QList<StoredQuest> list;

    void Members(Record& record) { record("list", list); }
};
