#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "quests/common/QuestEntry.h"

// What the rows of the task list and of the story have in common: which quest they stand for, the texts and pictures
// that they publish, and the effect of a reward.
class QuestRow : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QVariantMap row MEMBER row_ WRITE SetRow)
    Q_PROPERTY(Button* rewardButton MEMBER rewardButton)
    Q_PROPERTY(Button* hintButton MEMBER hintButton)
    Q_PROPERTY(QVariantMap look READ Look NOTIFY changed)

public:
    // Takes an entry of QuestRows. The row starts afresh, as if newly made.
    void SetRow(const QVariantMap& row);
    QVariantMap Look() const;

    QuestState State() const;
    void SetState(QuestState state);

    virtual void UpdateView() = 0;
    virtual void UpdateState() = 0;
    Q_INVOKABLE virtual void TakeReward() = 0;
    Q_INVOKABLE void ShowRecipePanel();

    Button* rewardButton = nullptr;
    Button* hintButton = nullptr;
    int countInList = 0;
    bool isRewardTaken = false;

Q_SIGNALS:
    void paid(const QString& amount);

protected:
    virtual void SetQuest(const QString& id) = 0;
    virtual QuestEntry* Entry() const = 0;
    virtual void OpenHint() = 0;
    void PlayRewardEffect(const QString& amount);
    // Logs a key that has no text, naming the part of the row that it is for.
    static bool CanTranslate(const QString& key, const char* part);

    QString header;
    QString description;
    QString condition;
    QString rewardText;
    Sprite rewardTypeIm;
    QVariantList materials_;
    // The counter of kills or items; there is none while `goal_` is 0.
    int progress_ = 0;
    int goal_ = 0;
    bool offersReward_ = false;
    bool offersHint_ = false;

private:
    QVariantMap row_;
};
