pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Core
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// The task list: four tabs of deeds and the story.
PopupFrame {
    id: popup

    required property TaskListPanel list
    required property StoryQuestListPanel story
    readonly property alias tabGroup: strip.group
    readonly property alias craftPage: craftPage
    readonly property alias progressPage: progressPage
    readonly property alias monstersPage: monstersPage

    objectName: "TaskListPopup"
    title: Loc.Text("Quest.Title")
    tall: true
    closable: false
    stretch: pages

    TabStrip {
        id: strip

        objectsToSwap: [craftPage, progressPage, monstersPage, villagePage, storyPage]

        PageTab { objectName: "CraftTab"; number: 0; icon: "icons/workbench"; text: Loc.Text("Quest.TabCraft") }
        PageTab { objectName: "ProgressTab"; number: 1; icon: "icons/pickaxe"; text: Loc.Text("Quest.TabProgress") }
        PageTab { objectName: "MonstersTab"; number: 2; icon: "icons/monster"; text: Loc.Text("Quest.TabMonsters") }
        PageTab { objectName: "VillageTab"; number: 3; icon: "icons/village"; text: Loc.Text("Quest.TabVillage") }
        PageTab { objectName: "StoryTab"; number: 4; icon: "icons/story"; text: Loc.Text("Quest.TabStory") }
    }

    Item {
        id: pages

        width: popup.contentWidth

        TaskPage {
            id: craftPage

            objectName: "Craft"
            frame: popup
            rows: popup.list.RowsOf(0)
            closeName: "CraftCloseButton"
            teaser: Loc.Text("Quest.HiddenCraft")
        }
        TaskPage {
            id: progressPage

            objectName: "Achievment"
            frame: popup
            rows: popup.list.RowsOf(1)
            closeName: "ProgressCloseButton"
            teaser: Loc.Text("Quest.HiddenProgress")
        }
        TaskPage {
            id: monstersPage

            objectName: "Monsters"
            frame: popup
            rows: popup.list.RowsOf(2)
            closeName: "MonstersCloseButton"
            teaser: Loc.Text("Quest.HiddenMonsters")
        }
        TaskPage {
            id: villagePage

            objectName: "Village"
            frame: popup
            rows: popup.list.RowsOf(3)
            closeName: "VillageCloseButton"
            teaser: Loc.Text("Quest.HiddenVillage")
        }
        TaskPage {
            id: storyPage

            objectName: "Story"
            frame: popup
            rows: popup.story.content
            closeName: "StoryCloseButton"
            teaser: Loc.Text("Quest.HiddenStory")
            delegate: StoryRow { width: storyPage.rowWidth; teaser: storyPage.teaser }
        }
        // The sheet's own colour, but opaque to the renderer, as under the album's pages. It comes after the pages, which
        // the tabs find by their places, and lies beneath them.
        Rectangle { anchors.fill: parent; z: -1; visible: popup.panel.opacity === 1; color: Style.panel }
    }

    component PageTab: StripTab {
        id: pageTab

        required property int number

        width: (popup.contentWidth - 4 * strip.spacing) / 5
        alert: popup.list.tabAlerts[number]
        scrollbar: (pages.children[number] as TaskPage).bar
        tab.onTabPressed: popup.list.ShowTaskList(pageTab.number)
    }
}
