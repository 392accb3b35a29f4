/*
 * Leads the opening minutes as a chain of steps: each one shows a cue and names the method that
 * the awaited event or button press calls next. At the task list, the workbench and the chest,
 * HandOver withdraws the cue and the popup's own walkthrough takes the lead. The chain is picked
 * up again through RunMonsterStep, RunInventoryStep and RunMonsterFight, and ShowReview closes it.
 * Stage numbers run on across the classes: 11 is sent here, 12 to 18 at the workbench, 19 here
 * again. Steps build on what earlier ones left, such as two blocks on the grid, so their order
 * matters.
 */
#include "tutorials/firstrun/TutorialController.h"

#include "core/ads/AdwellController.h"
#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "engine/Assets.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "field/ChestBridge.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "items/model/Item.h"
#include "quests/tasks/TaskListPanel.h"
#include "tutorials/firstrun/TutorialMonsterRewardController.h"
#include "ui/Toasts.h"

namespace {

// In seconds, from the lighting of a box to the finger.
constexpr double kFirstFingerDelay = 1.5;
constexpr double kSecondFingerDelay = 0.8;

GameController& Game() {
    return *GameController::Instance();
}

// Where the monster stands, with its health along the top.
Mark Monster() {
    return Game().tapButton;
}

} // namespace

void TutorialController::StartTutorial() {
    EnableButtons(false);
    StartRoutine(RunMergeTutorial());
}

Routine TutorialController::RunMergeTutorial() {
    // The spawn comes before the look at the grid, because first() needs a list that is not empty.
    Game().Spawner().SpawnBrick(0, BrickType::Default, false, false);
    BrickController* box = Game().Grid().Blocks().first();
    // The click is awaited before the finger's delay begins, so a quick player can open the box
    // without sitting it out.
    Await(box->OpenClick, &TutorialController::RunSecondMergeStep);
    Routine finger = StartAnimation(box, "Tutorial.OpenBlockChest", kFirstFingerDelay);
    co_await std::move(finger);
}

// The text is taken by value because the routine is suspended for the delay, and a reference could
// outlive the caller's string.
Routine TutorialController::StartAnimation(BrickController* box, QString text, double time) {
    Show({.text = text, .target = box, .windows = {box}});
    // The box may be destroyed during the wait; the QPointer then turns null.
    const QPointer<BrickController> closed = box;
    co_await Seconds(time);
    // An open box has already moved the lesson on, and a late finger would point back at a
    // finished step.
    if (closed && !closed->Open())
        Show(Cue::Tap(text, box));
}

void TutorialController::RunSecondMergeStep() {
    SendStage(1);
    // For a player who has passed the tutorial the lesson stops here, before the field is locked.
    if (UserProgress::Current()->TutorialPassed())
        return Finish();
    LockField(true);
    Named("TapButton")->SetInteractable(true);
    Show(Cue::Tap("Tutorial.Tap10Times", Named("TapButton")));
    // The event brings the new block with it, so the next step need not search the grid for it.
    Meanwhile(GameController::OnBrickSpawn, [this](BrickController* block) { RunThirdMergeStep(block); });
}

void TutorialController::RunThirdMergeStep(BrickController* block) {
    SendStage(2);
    EnableButtons(false);
    Await(block->OpenClick, &TutorialController::RunFourthMergeStep);
    StartRoutine(StartAnimation(block, "Tutorial.OpenBlockChest2", kSecondFingerDelay));
}

void TutorialController::RunFourthMergeStep() {
    SendStage(3);
    const QList<BrickController*> pair = Game().Grid().Blocks();
    const Mark left = pair.first();
    const Mark right = pair.last();
    // A single window spans both blocks, so the way between them stays lit too; Cue::Drag would
    // light the two ends separately.
    Show({"Tutorial.MergeSameBlocks", Gesture::Drag, left, right, {left.With(right)}});
    Toasts::Instance()->Pause();
    Await(MergeController::UnlockedNewLevel, &TutorialController::TrackBlock);
}

// Splits the wait in two, first the unlocked level and then the preview's event, so the chest step
// does not start on the unlocking alone.
void TutorialController::TrackBlock() {
    SendStage(4);
    Await(NewBlockPreview::OnBricksMerge, &TutorialController::RunChestStep);
}

void TutorialController::RunChestStep() {
    SendStage(5);
    Game().blockChestDragging = false;
    Show(Cue::Drag("Tutorial.MoveBlockToChest", Game().Grid().Blocks().first(), Named("ChestButton")));
    Await(GameController::OnChestItemAdded, &TutorialController::RunFirstTasksStep);
}

void TutorialController::RunFirstTasksStep() {
    SendStage(6);
    Toasts::Instance()->Resume();
    TaskListPanel::Instance()->SetAlert(QuestPanel::Achievment, true);
    AskForPress(Named("TasksButton"), "Tutorial.OpenTasksPopup", &TutorialController::RunSecondTasksStep);
}

void TutorialController::RunSecondTasksStep() {
    HandOver(7);
}

void TutorialController::RunMonsterStep() {
    // The monster takes every handler off the tap button, so it comes first.
    Game().Fight().SpawnMonster(0);
    AskForPress(Named("TapButton"), "Tutorial.SpawnMonster", &TutorialController::RunSecondMonsterStep);
}

void TutorialController::RunSecondMonsterStep() {
    SendStage(10);
    RunWorkbench();
}

void TutorialController::RunWorkbench() {
    Game().blockDragging = false;
    AskForPress(Named("WorkbenchButton"), "Tutorial.MonsterTooStrong", &TutorialController::RunWorkbenchTutorial,
                {Monster()});
}

void TutorialController::RunWorkbenchTutorial() {
    HandOver(11);
    // GetReward ends this pause, so it covers the fight as well.
    Toasts::Instance()->Pause();
}

void TutorialController::RunInventoryStep() {
    AskForPress(Named("ChestButton"), "Tutorial.WorkbenchClose", &TutorialController::RunInventory, {Monster()});
}

void TutorialController::RunInventory() {
    HandOver(19);
}

void TutorialController::RunMonsterFight() {
    Named("TapButton")->SetInteractable(true);
    Show(Cue::Tap("Tutorial.FightMonster", Named("TapButton")));
    Await(GameController::OnMonsterDie, &TutorialController::RunRewardStep);
}

void TutorialController::RunRewardStep() {
    HandOver(22);
    // The victory's task is finished only when the monster has gone, and the task list must not be reached before.
    Await(MonstersController::OnMonsterKilled, &TutorialController::ShowReward);
}

void TutorialController::ShowReward() {
    _monsterRewardPopup = Popups::Get(monsterRewardPopupName);
    auto* reward = _monsterRewardPopup->Find<TutorialMonsterRewardController>();
    // The popup is filled and its button awaited before it is shown, so it opens with everything
    // in place.
    reward->Present(kRewardCoins, *Assets::Load<ItemSO>(rewardItem));
    Await(reward->rewardButton->onClick, &TutorialController::GetReward);
    _monsterRewardPopup->Show();
}

void TutorialController::GetReward() {
    SendStage(23);
    _monsterRewardPopup->Hide();
    // The reward is paid at the press and not at the showing, from the same constant and item that
    // ShowReward presented.
    UserProgress::Current()->AddCoins(kRewardCoins);
    Game().Chest().AddItemToInventory(Item(Assets::Load<ItemSO>(rewardItem)), 1);
    Toasts::Instance()->Resume();
    Game().Sounds().menuClickSfx->Play();
    TaskListPanel::Instance()->SetAlert(QuestPanel::Monsters, true);
    // The press only takes the cue away; the end comes later, when ShowReview calls EndTutorial.
    AskForPress(Named("TasksButton"), "Tutorial.MoreRewards", &TutorialController::HideCue);
}

void TutorialController::EndTutorial() {
    AdwellController::Instance()->RenewLastInterstitialShowTime();
    // Set only at the very end, because WorkbenchTutorialController does not start once this flag
    // is on.
    UserProgress::Current()->SetTutorialPassed(true);
    Finish();
    // Lifts the lock that RunSecondMergeStep put on the field.
    LockField(false);
    Game().tutorialInProgress = false;
    Toasts::Instance()->Resume();
}

// A popup takes the lead.
void TutorialController::HandOver(int stage) {
    SendStage(stage);
    EnableButtons(false);
    HideCue();
}
