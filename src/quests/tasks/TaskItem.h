#pragma once

#include "quests/common/QuestRow.h"

struct Quest;

// One row of the task list: shows a quest, and takes its reward.
class TaskItem : public QuestRow {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;

    Quest* GetQuest() const { return _quest; }

    void UpdateView() override;
    void UpdateState() override;
    void TakeReward() override;
    // In the list's test mode, steps the quest to its next state.
    Q_INVOKABLE void SwitchState();

    // A coin reward that may be doubled: (reward, pay it once, pay it twice). The listener runs one of the two, now
    // or later; both still pay when the row is gone.
    static inline Event<quint64, Callback, Callback> OnDoubleRewardCheck;

private:
    void SetQuest(const QString& id) override;
    QuestEntry* Entry() const override;
    void OpenHint() override;
    Callback Payment(bool doubled);
    void OnRewardPaid(std::optional<quint64> amount);
    Routine StepChain();

    Quest* _quest = nullptr;
};
