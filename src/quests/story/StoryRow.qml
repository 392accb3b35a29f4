import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// One chapter of the story.
QuestRowCard {
    id: card

    required property var row

    objectName: row.id
    questRow: item
    rewardCaption: Loc.Text("Story.HandIn")

    data: StoryQuestItem { id: item; row: card.row; rewardButton: card.rewardButton; hintButton: card.hintButton }

    IconButton {
        objectName: "CardButton"
        visible: card.look.finished
        size: 140
        color: Style.violet
        icon: "icons/card"
        sound: ""
        onClicked: item.ShowCard(false)
    }
}
