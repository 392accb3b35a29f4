#pragma once

#include "engine/Event.h"
#include "quests/common/QuestBook.h"
#include "quests/story/StoryQuest.h"

// Owns the story quests: opens them as the player digs deeper, and takes their items for their experience.
class StoryQuestController : public Lazy<StoryQuestController>, public QuestBook<StoryQuest> {
public:
    static constexpr auto QuestsJSON = "StoryQuests";

    StoryQuestController() : QuestBook(QuestsJSON, true) {}

    const QList<StoryQuest*>& GetQuests() const { return quests; }
    StoryQuest* questIndex(float index) const { return FindByIndexText(index); }

    void UpdateQuests();
    void UpdateQuestState(StoryQuest* quest, QuestState state, bool reset = false);
    static bool HasGoalItems(const StoryQuest* quest);
    // Takes the items, finishes the quest and pays. False, and nothing is taken, when it could not pay.
    bool HandIn(StoryQuest* quest);
    void Reset();

    static inline Event<StoryQuest*> OnQuestUpdated;
    static inline Event<StoryQuest*> OnQuestFinished;
    static inline Event<> OnQuestListReset;
    static inline Event<> OnRewardTaken;
    static inline Event<QuestPanel> OnAlertEnable;

private:
    void OnCreated() override;
    void Init(bool reset);
    static QList<StoryQuest*> LoadQuests();
    void TakeReward(StoryQuest* quest);
    void UpdateMaxOpenLevel() { UpdateQuests(); }
};
