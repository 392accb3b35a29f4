#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "quests/common/QuestRows.h"
#include "quests/common/QuestTypes.h"

class TabGroup;
class TaskItem;
struct Quest;

// The task list: fills its tabs with rows and lights their alert dots. It lives beside its popup, so that it hears of
// news and saves the quests while the popup is closed. A `panelNum` is a place in `kTabs`.
class TaskListPanel : public Behaviour, public Single<TaskListPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("core/tabs/TabGroup.h")
    Q_PROPERTY(TabGroup* tabGroup MEMBER tabGroup)
    Q_PROPERTY(bool testMode MEMBER TestMode NOTIFY changed)
    Q_PROPERTY(bool rewardsEnabled MEMBER RewardsEnabled)
    Q_PROPERTY(bool buttonAlert MEMBER buttonAlert NOTIFY changed)
    Q_PROPERTY(QList<bool> tabAlerts MEMBER tabAlerts_ NOTIFY changed)

public:
    static constexpr std::array kTabs{QuestPanel::Craft, QuestPanel::Achievment, QuestPanel::Monsters,
                                      QuestPanel::Village, QuestPanel::Story};

    TaskListPanel();

    Q_INVOKABLE QuestRows* RowsOf(int panelNum);
    // The row at this place of a tab of tasks. Only rows in view on the showing tab exist; otherwise none.
    TaskItem* RowAt(int panelNum, int place) const;

    // For the button that opens the list and for each tab, which is selected afterwards.
    Q_INVOKABLE void ShowTaskList(int panelNum);
    void ReloadQuestList(int panelNum);
    void ReloadAllQuestPanels();
    // Puts the quest's row in the place of another.
    void DropSingleQuest(const Quest* quest, QuestPanel panel, int count);

    void SetAlert(QuestPanel panel, bool lit);
    // News lights no dot during the first walkthrough, which sets its own.
    void OnAlertEnable(QuestPanel panel);
    // The button's dot goes out with the last of the tabs'.
    void ClearAlerts(QuestPanel panel);
    void ClearAllAlerts();

    static void ShowRecipePanel(const Quest* quest);
    static inline Event<> OnRecipePanelShow;

    TabGroup* tabGroup = nullptr;
    bool TestMode = false;
    bool RewardsEnabled = false;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static int TabOf(QuestPanel panel);
    void LightWaitingRewards();

    std::array<QuestRows, kTabs.size() - 1> ScrollContents;
    QList<bool> tabAlerts_ = QList<bool>(kTabs.size(), false);
    bool buttonAlert = false;
};
