#pragma once

#include "tutorials/toolkit/PopupWalkthrough.h"

// The first run's two visits to the task list: for the reward of the first merge, and at the end for those of the
// crafting and of the monster.
class TasksTutorialController : public PopupWalkthrough {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnPopupShown() override;

private:
    void StartTasksTutorial();
    void RunSecondStep();
    void RunThirdStep();

    void RunMonsterRewardStep();
    Routine AwaitCraftRows();
    void PointAtCraftRewards();
    Routine ShowTasks(double delay);
    void LogReward(int place, Button* button);
    void UpdateCounter();
    void ShowMonstersTab();
    void OnMonsterTab();
    void CloseTab();
    void EndTutorial();

    void PointAtReward(int tab, int place, const QString& text);

    // The crafting rewards still to be taken.
    int questsCounter = 2;
    // 1 once the first visit is over.
    int tutorialStep = 0;
    RoutineHandle rounds_;
};
