/*
 * Runs the task list's part of the first run, in two visits told apart by tutorialStep. The first
 * visit has a progress reward taken and the list closed, then hands over to TutorialController for
 * the monster. The second has two craft rewards taken in either order, then one on the monsters
 * tab, and ends with the review. Events lead from step to step, while the rounds_ routine moves
 * the finger between the craft rewards.
 */
#include "tutorials/firstrun/TasksTutorialController.h"

#include "core/progress/UserProgress.h"
#include "core/tabs/TabGroup.h"
#include "engine/Scene.h"
#include "quests/tasks/QuestController.h"
#include "quests/tasks/TaskItem.h"
#include "quests/tasks/TaskListPanel.h"
#include "tutorials/firstrun/TutorialController.h"

namespace {

// The values are passed to the list as tab numbers, so their order has to match its tabs.
enum Tab { kCraftTab, kProgressTab, kMonstersTab };

constexpr int kCraftRewards = 2;
// The place is added to it: the upper reward sends 25 and the lower one 26, whichever is taken
// first.
constexpr int kFirstCraftRewardStage = 25;
constexpr double kFirstLook = 1;
constexpr double kTurn = 1.5;

TaskListPanel& List() {
    return *TaskListPanel::Instance();
}

// Both stay lit, so that the bubble covers neither reward.
Mark CraftRows() {
    return Mark(List().RowAt(kCraftTab, 0)->Object()).With(List().RowAt(kCraftTab, 1)->Object());
}

} // namespace

void TasksTutorialController::OnPopupShown() {
    if (!UserProgress::Current()->TutorialPassed())
        tutorialStep == 0 ? StartTasksTutorial() : RunMonsterRewardStep();
}

void TasksTutorialController::StartTasksTutorial() {
    SendStage(7);
    List().ShowTaskList(kProgressTab);
    List().tabGroup->OnTabSelected(kProgressTab);
    PointAtReward(kProgressTab, 0, "Tutorial.TakeReward");
    Await(QuestController::OnRewardTaken, &TasksTutorialController::RunSecondStep);
}

void TasksTutorialController::RunSecondStep() {
    SendStage(8);
    EnableButtons(false);
    AskForPress(Named("ProgressCloseButton"), "Tutorial.CloseTasks", &TasksTutorialController::RunThirdStep);
}

void TasksTutorialController::RunThirdStep() {
    SendStage(9);
    Finish();
    // Set before handing over, so that the next opening of the list goes to RunMonsterRewardStep
    // instead of starting again.
    tutorialStep = 1;
    TutorialController::Instance()->RunMonsterStep();
}

void TasksTutorialController::RunMonsterRewardStep() {
    SendStage(24);
    StartRoutine(AwaitCraftRows());
}

// The list deals its rows over its first frames.
Routine TasksTutorialController::AwaitCraftRows() {
    // Place 1 is the last row needed. PointAtCraftRewards uses the rows without checking them, so
    // it must not run before they exist.
    while (!List().RowAt(kCraftTab, kCraftRewards - 1))
        co_await NextFrame();
    PointAtCraftRewards();
}

void TasksTutorialController::PointAtCraftRewards() {
    EnableButtons(false);
    for (int place = 0; place < kCraftRewards; ++place) {
        Button* button = List().RowAt(kCraftTab, place)->rewardButton;
        button->SetInteractable(true);
        // Listens to the button itself, as its place decides the stage to send; UpdateCounter
        // hears of the taken reward separately.
        button->onClick.Add(this, [this, place, button] { LogReward(place, button); });
    }
    const Mark rows = CraftRows();
    Show({.text = "Tutorial.TakeCraftRewards", .target = rows, .windows = {rows}});
    // For the first second both rows are lit without a finger, to let the text be read.
    rounds_ = StartRoutine(ShowTasks(kFirstLook));
    Meanwhile(QuestController::OnRewardTaken, [this] { UpdateCounter(); });
}

// The rewards may be taken in either order, so the finger visits those that are left in turn.
Routine TasksTutorialController::ShowTasks(double delay) {
    co_await Seconds(delay);
    // Never ends by itself; UpdateCounter stops it through rounds_. With two rewards the place
    // goes 0, 1, 0 and so on.
    for (int place = 0;; place = (place + 1) % kCraftRewards) {
        const TaskItem* row = List().RowAt(kCraftTab, place);
        if (row && row->rewardButton->isVisible()) {
            Show({"Tutorial.TakeCraftRewards", Gesture::Tap, row->rewardButton, {}, {CraftRows()}});
            co_await Seconds(kTurn);
        } else {
            // A reward that is gone costs one frame, not a full turn. Without this wait, the loop
            // would spin forever within a single frame once neither button is visible.
            co_await NextFrame();
        }
    }
}

void TasksTutorialController::LogReward(int place, Button* button) {
    // Removing the handler and locking the button keeps a second press from sending the stage
    // twice.
    button->onClick.Remove(this);
    button->SetInteractable(false);
    SendStage(kFirstCraftRewardStage + place);
}

void TasksTutorialController::UpdateCounter() {
    // Stopped first in both cases: a new round would otherwise run beside the old one, or the old
    // one would draw the finger back from the monsters tab.
    rounds_.Stop();
    if (--questsCounter > 0)
        rounds_ = StartRoutine(ShowTasks(0));
    else
        ShowMonstersTab();
}

void TasksTutorialController::ShowMonstersTab() {
    Button* tab = Named("MonstersTab");
    tab->SetInteractable(true);
    Show(Cue::Tap("Tutorial.OpenMonstersTab", tab));
    Await(Scene::Component<TabButton>(tab)->onTabSelected, [this] {
        SendStage(28);
        // A tab hears of its selection before its page is shown.
        After(0, [this] { OnMonsterTab(); });
    });
}

void TasksTutorialController::OnMonsterTab() {
    PointAtReward(kMonstersTab, 0, "Tutorial.TakeMonsterReward");
    Await(QuestController::OnRewardTaken, &TasksTutorialController::CloseTab);
}

void TasksTutorialController::CloseTab() {
    SendStage(29);
    EnableButtons(false);
    AskForPress(Named("MonstersCloseButton"), "Tutorial.Farewell", &TasksTutorialController::EndTutorial);
}

void TasksTutorialController::EndTutorial() {
    SendStage(30);
    Finish();
    TutorialController::Instance()->ShowReview();
}

// The row has to exist already, unlike in ShowTasks. All buttons are locked before this one is
// freed, as the reverse order would lock it again.
void TasksTutorialController::PointAtReward(int tab, int place, const QString& text) {
    const TaskItem* row = List().RowAt(tab, place);
    EnableButtons(false);
    row->rewardButton->SetInteractable(true);
    Show({text, Gesture::Tap, row->rewardButton, {}, {row->Object()}});
}
