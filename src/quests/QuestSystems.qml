import QtQuick
import Delvewick.Engine
import Delvewick.Quests

// The quests, the contracts and the cards, with their kept popups.
Item {
    readonly property alias taskList: taskListPopup
    readonly property bool tasksAlert: tasks.buttonAlert
    readonly property bool contractsAlert: contracts.alert

    function showTasks() {
        tasks.ShowTaskList(0);
        taskListPopup.Show();
    }

    function showContracts() {
        contracts.OnOpen();
        Popups.Show("ContractsPopup");
    }

    objectName: "Quests"

    TaskListPanel { id: tasks; tabGroup: taskListPopup.tabGroup; rewardsEnabled: true }
    StoryQuestListPanel { id: storyTab; rewardsEnabled: true }
    ContractsController { id: contracts }
    BlockCardController {}

    TaskListPopup { id: taskListPopup; list: tasks; story: storyTab }
    CardPopup {}
}
