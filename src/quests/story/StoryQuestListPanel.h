#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "quests/common/QuestRows.h"

struct StoryQuest;

// The story's tab of the task list. Like TaskListPanel it lives beside the popup, and so outlasts any row.
class StoryQuestListPanel : public Behaviour, public Single<StoryQuestListPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rewardsEnabled MEMBER rewardsEnabled)
    Q_PROPERTY(QuestRows* content READ Content CONSTANT)

public:
    QuestRows* Content() { return &content; }
    void ReloadQuestList();
    // Holds the player's input for as long as the reward's effect plays, then shows the card.
    void DealCard(const StoryQuest* quest);
    static void ShowCard(const StoryQuest* quest, bool isFirstOpen);
    static void ShowRecipePanel(const StoryQuest* quest);

    static inline Event<> OnStoryRecipePanelShow;

    bool rewardsEnabled = false;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    QuestRows content;
};
