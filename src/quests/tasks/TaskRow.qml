import QtQuick
import Delvewick.Quests

// One task of the list.
QuestRowCard {
    id: card

    required property var row

    objectName: row.id
    questRow: item

    data: [
        TaskItem { id: item; row: card.row; rewardButton: card.rewardButton; hintButton: card.hintButton },
        TapHandler { onTapped: item.SwitchState() }
    ]
}
