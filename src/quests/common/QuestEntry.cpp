/*
 * Names a quest's recorded members, resets or replaces its progress, and puts quests in list
 * order. Progress changes in place, and each comparison works from the current State,
 * RewardAvailable and Index, so a list sorted earlier has to be sorted again after a change.
 */
#include "quests/common/QuestEntry.h"

#include "engine/Format.h"

namespace {

// Declaration order is list order, since ListedBefore compares these values with `<`.
enum class Rank { Claimable, Active, Done, Inactive, Hidden };

Rank RankOf(const QuestEntry& quest) {
    switch (quest.State) {
    case QuestState::Finished:
        return quest.RewardAvailable ? Rank::Claimable : Rank::Done;
    case QuestState::Active:
        return Rank::Active;
    case QuestState::Inactive:
        return Rank::Inactive;
    default:
        return Rank::Hidden;
    }
}

} // namespace

void QuestEntry::Members(Record& record) {
    StoredQuest::Members(record);
    record("Index", Index);
    record("Icon", Icon);
    record("NameKey", NameKey);
    record("DescriptionKey", DescriptionKey);
    record("ConditionKey", ConditionKey);
    record("goalValue", goalValue);
    record("HiddenBeforeLvl", HiddenBeforeLvl);
    record("rewardType", rewardType);
}

QString QuestEntry::IndexText() const {
    return ToText(Index);
}

void QuestEntry::ClearProgress() {
    State = QuestState::Hidden;
    RewardAvailable = true;
    isNextFinished = false;
    // Other reward types keep their amount.
    if (rewardType == RewardType::Income)
        Reward = 0;
}

void QuestEntry::MergeWith(const StoredQuest& stored) {
    State = stored.StateInPlay();
    isNextFinished = stored.isNextFinished;
    Alert = stored.Alert;
    Reward = stored.Reward;
    RewardAvailable = stored.RewardAvailable;
}

bool QuestEntry::ListedBefore(const QuestEntry* first, const QuestEntry* second) {
    // Index only breaks ties: a claimable quest at 7 comes before an active one at 2.
    return std::pair(RankOf(*first), first->Index) < std::pair(RankOf(*second), second->Index);
}
