#pragma once

#include "quests/common/QuestRow.h"

struct StoryQuest;

// One row of the story: shows a chapter, hands in its items and brings out its card.
class StoryQuestItem : public QuestRow {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateView() override;
    void UpdateState() override;
    void TakeReward() override;
    Q_INVOKABLE void ShowCard(bool isFirstOpen);

private:
    void SetQuest(const QString& id) override;
    QuestEntry* Entry() const override;
    void OpenHint() override;

    StoryQuest* _quest = nullptr;
};
