/*
 * Fills the task tabs with rows from `ListedTasks`, leaves the story tab to its own panel, and
 * keeps one alert flag for each tab. Every change of a dot passes through `SetAlert`, which also
 * works out the dot of the button that opens the list. Quests are stored when the application
 * pauses or quits.
 */
#include "quests/tasks/TaskListPanel.h"

#include "core/progress/UserProgress.h"
#include "core/tabs/TabGroup.h"
#include "engine/Scene.h"
#include "items/hints/RecipePanel.h"
#include "quests/story/StoryQuestController.h"
#include "quests/story/StoryQuestListPanel.h"
#include "quests/tasks/QuestController.h"
#include "quests/tasks/TaskItem.h"
#include "quests/tasks/TaskRowRules.h"

TaskListPanel::TaskListPanel() {
    // The rows are members of this panel, yet `RowsOf` hands them to QML. Without explicit C++
    // ownership the QML engine could take an object without a parent for its own and try to delete
    // it.
    for (QuestRows& rows : ScrollContents)
        QQmlEngine::setObjectOwnership(&rows, QQmlEngine::CppOwnership);
}

void TaskListPanel::Start() {
    QuestController::Instance()->SetRewardsEnabled(RewardsEnabled);
    // Listening begins before the lists are loaded, so news raised during loading is heard.
    // Waiting rewards are looked up last, after any reset that would put their dots out.
    QuestController::OnQuestListReset.Add(this, &TaskListPanel::ClearAllAlerts);
    QuestController::OnAlertEnable.Add(this, &TaskListPanel::OnAlertEnable);
    StoryQuestController::OnAlertEnable.Add(this, &TaskListPanel::OnAlertEnable);
    ReloadAllQuestPanels();
    StoryQuestController::Instance()->UpdateQuests();
    LightWaitingRewards();
}

// A dot is news and is not kept, but a reward that waits from an earlier launch must still be found.
void TaskListPanel::LightWaitingRewards() {
    if (!UserProgress::Current()->TutorialPassed())
        return;
    const QuestController* controller = QuestController::Instance();
    for (const QuestPanel panel : kTabs) {
        // Story quests are not among the ids that `ListedTasks` returns, so they have nothing to
        // search here.
        if (panel == QuestPanel::Story)
            continue;
        const QStringList listed = ListedTasks(panel, TestMode);
        const bool waiting = std::ranges::any_of(listed, [&](const QString& id) {
            const Quest* quest = controller->questsById.value(id);
            return quest && quest->IsFinished() && controller->RewardAvailable(quest);
        });
        if (waiting)
            SetAlert(panel, true);
    }
}

void TaskListPanel::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    Log::Info("STORING QUESTS");
    QuestController::Instance()->Store();
}

void TaskListPanel::OnApplicationQuit() {
    QuestController::Instance()->Store();
}

QuestRows* TaskListPanel::RowsOf(int panelNum) {
    // There is one entry fewer than there are tabs, because the story tab has no rows here. Its
    // place, 4, makes `at` throw.
    return &ScrollContents.at(panelNum);
}

TaskItem* TaskListPanel::RowAt(int panelNum, int place) const {
    Scene::Layout();
    const QList<TaskItem*> rows = Scene::FindAll<TaskItem>(tabGroup->objectsToSwap.value(panelNum));
    const auto found = std::ranges::find(rows, place, &TaskItem::countInList);
    return found == rows.end() ? nullptr : *found;
}

void TaskListPanel::ShowTaskList(int panelNum) {
    ReloadQuestList(panelNum);
    ClearAlerts(kTabs.at(panelNum));
    tabGroup->OnTabSelected(0);
}

void TaskListPanel::ReloadQuestList(int panelNum) {
    const QuestPanel panel = kTabs.at(panelNum);
    if (panel == QuestPanel::Story) {
        StoryQuestListPanel::Instance()->ReloadQuestList();
    } else {
        RowsOf(panelNum)->Show(ListedTasks(panel, TestMode));
    }
}

void TaskListPanel::ReloadAllQuestPanels() {
    for (const QuestPanel panel : kTabs)
        ReloadQuestList(TabOf(panel));
}

void TaskListPanel::DropSingleQuest(const Quest* quest, QuestPanel panel, int count) {
    RowsOf(TabOf(panel))->Replace(count, quest->Id);
}

void TaskListPanel::OnAlertEnable(QuestPanel panel) {
    if (UserProgress::Current()->TutorialPassed())
        SetAlert(panel, true);
}

void TaskListPanel::ClearAlerts(QuestPanel panel) {
    SetAlert(panel, false);
}

void TaskListPanel::ClearAllAlerts() {
    for (const QuestPanel panel : kTabs)
        ClearAlerts(panel);
}

void TaskListPanel::SetAlert(QuestPanel panel, bool lit) {
    tabAlerts_[TabOf(panel)] = lit;
    // If Craft and Village are lit and Craft is cleared, Village still keeps the button lit.
    buttonAlert = tabAlerts_.contains(true);
    Q_EMIT changed();
}

void TaskListPanel::ShowRecipePanel(const Quest* quest) {
    RecipePanel::Instance()->ShowPanel(quest);
    OnRecipePanelShow.Raise();
}

int TaskListPanel::TabOf(QuestPanel panel) {
    // Village gives 3. A panel missing from `kTabs` would give 5, one past the last tab, so
    // callers must pass a listed one.
    return static_cast<int>(std::ranges::find(kTabs, panel) - kTabs.begin());
}
