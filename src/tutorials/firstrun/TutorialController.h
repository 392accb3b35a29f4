#pragma once

#include "engine/Single.h"
#include "tutorials/toolkit/Walkthrough.h"

class Popup;

// Leads a new player through the first minutes: mine, merge, take a task's reward, forge a sword and beat a monster.
// The task list, the workbench and the chest have walkthroughs of their own, which call back when they are done.
// Nothing is saved before the end: after a restart the field begins it all again.
class TutorialController : public Walkthrough, public Single<TutorialController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString monsterRewardPopupName MEMBER monsterRewardPopupName)
    Q_PROPERTY(QString rewardItem MEMBER rewardItem)

public:
    static constexpr int kRewardCoins = 3000;

    Q_INVOKABLE void StartTutorial();
    Q_INVOKABLE void Clear() { HideCue(); }

    // After the task list, the workbench, the chest, and the task list again.
    void RunMonsterStep();
    void RunInventoryStep();
    void RunMonsterFight();
    void ShowReview() { EndTutorial(); }

private:
    Routine RunMergeTutorial();
    void RunSecondMergeStep();
    void RunThirdMergeStep(BrickController* block);
    void RunFourthMergeStep();
    void TrackBlock();
    void RunChestStep();
    void RunFirstTasksStep();
    void RunSecondTasksStep();
    void RunSecondMonsterStep();
    void RunWorkbench();
    void RunWorkbenchTutorial();
    void RunInventory();
    void RunRewardStep();
    void ShowReward();
    void GetReward();
    void EndTutorial();

    // Lights a falling box at once, and points at it when it has had time to land.
    Routine StartAnimation(BrickController* box, QString text, double time);
    void HandOver(int stage);

    QString monsterRewardPopupName = "TutorialMonsterRewardPopup";
    QString rewardItem;
    QPointer<Popup> _monsterRewardPopup;
};
