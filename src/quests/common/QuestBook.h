#pragma once

#include "engine/SavedDocument.h"
#include "quests/common/QuestEntry.h"

#include <QHash>

// A collection of quests with its look-ups and its saved progress: the half that the two quest controllers share.
template <class T> class QuestBook {
public:
    bool RewardsEnabled() const { return rewardsEnabled; }
    void SetRewardsEnabled(bool enabled) { rewardsEnabled = enabled; }
    bool RewardAvailable(const T* quest) const { return rewardsEnabled && quest->RewardAvailable; }

    void Store() const {
        StoredQuests stored;
        for (const StoredQuest* quest : quests)
            stored.list.append(*quest);
        SaveDocument(key_, stored);
    }

    QList<T*> quests;
    QHash<QString, T*> questsById;
    QHash<QString, T*> questsByIndex;

protected:
    // `key` names the saved document. A quest that it lacks starts hidden, with or without its reward.
    QuestBook(QString key, bool newQuestsHaveReward)
        : key_(std::move(key)), newQuestsHaveReward_(newQuestsHaveReward) {}

    static QList<T*> SortedByIndex(std::vector<T>& objects) {
        QList<T*> sorted;
        for (T& quest : objects)
            sorted.append(&quest);
        std::ranges::stable_sort(sorted, {}, &T::Index);
        return sorted;
    }

    T* FindByIndexText(float index) const {
        const QString text = ToText(index);
        const auto found = std::ranges::find_if(quests, [&](T* quest) { return quest->IndexText().contains(text); });
        return found == quests.end() ? nullptr : *found;
    }

    // Takes the loaded quests and gives them their saved progress; false when none is saved.
    bool Restore(QList<T*> loaded) {
        quests = std::move(loaded);
        StoredQuests stored;
        LoadDocument(key_, stored);
        if (stored.list.isEmpty())
            return false;

        QHash<QString, StoredQuest> records;
        for (const StoredQuest& record : std::as_const(stored.list)) {
            if (records.contains(record.Id)) {
                Log::Info("{0}", record.Id);
            } else {
                records.insert(record.Id, record);
            }
        }
        for (const StoredQuest& record : std::as_const(stored.list)) {
            if (std::ranges::find(quests, record.Id, &T::Id) == quests.end() && records.remove(record.Id))
                Saved::Unknown("quest", record.Id);
        }
        MergeWith(records);
        return true;
    }

    // Rebuilds the look-ups, and returns the quests left out of `questsByIndex` because their index was taken.
    QList<T*> Rebuild(bool reset) {
        questsById.clear();
        questsByIndex.clear();
        QList<T*> clashes;
        for (T* quest : std::as_const(quests)) {
            if (reset)
                quest->ClearProgress();
            questsById.insert(quest->Id, quest);
            if (questsByIndex.contains(quest->IndexText())) {
                clashes.append(quest);
            } else {
                questsByIndex.insert(quest->IndexText(), quest);
            }
        }
        return clashes;
    }

    // Written whole, so that it is not taken for a document that has lost its list.
    void EraseStored() const { SaveDocument(key_, StoredQuests{}); }

private:
    void MergeWith(const QHash<QString, StoredQuest>& records) {
        for (T* quest : std::as_const(quests)) {
            StoredQuest fresh;
            fresh.Reward = quest->Reward;
            fresh.RewardAvailable = newQuestsHaveReward_;
            quest->MergeWith(records.value(quest->Id, fresh));
        }
    }

    QString key_;
    bool newQuestsHaveReward_;
    bool rewardsEnabled = false;
};
