import QtQuick
import Delvewick.Field
import Delvewick.Tutorials

// The walkthroughs of the quarry and of its popups, and the spotlight that all walkthroughs share.
Item {
    id: walkthroughs

    required property Item quarry
    required property ButtonsScrollController buttonBar
    readonly property alias firstRun: firstRun
    readonly property alias speaking: overlay.speaking

    anchors.fill: parent

    Spotlight { id: spotlight; view: overlay; tutorialButton: overlay.tutorialButton }
    SpotlightView { id: overlay; spotlight: spotlight }

    TutorialController { id: firstRun; screen: walkthroughs.quarry; rewardItem: "Items/wooden_pickaxe" }
    TasksTutorialController { popupName: "TaskListPopup" }
    WorkbenchTutorialController { popupName: "WorkbenchPopup" }
    InventoryTutorialController { popupName: "InventoryPopup" }

    CoalTutorialController {}
    StartVillageTutorial { screen: walkthroughs.quarry; buttonsScrollController: walkthroughs.buttonBar }
    StartCollectionsTutorial { screen: walkthroughs.quarry; buttonsScrollController: walkthroughs.buttonBar }
    CollectionsTutorial {}
    StartStoreTutorial { id: toStore; screen: walkthroughs.quarry }
    StoreTutorialController { popupName: "BlockShopPopup"; startStoreTutorial: toStore }
    EnergyTutorialController {}
}
