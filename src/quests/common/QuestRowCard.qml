pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// The look of a task's or a story quest's row. Children are further buttons for the column at its end.
Panel {
    id: card

    required property QuestRow questRow
    // Shown on the reward button above the amount.
    property string rewardCaption
    // What a row that is still locked says about the way to it.
    property string teaser
    readonly property var look: questRow.look
    readonly property alias rewardButton: rewardButton
    readonly property alias hintButton: hintButton
    default property alias extraButtons: buttonsPanel.guests

    readonly property color panelBackgroundFinished: Qt.tint(Style.card, Qt.alpha(Style.emerald, 0.22))

    height: Math.max(look.revealed ? 176 : 0, content.height + (sunken ? 2 * Style.gapSmall : 2 * Style.gap + lip))
    sunken: !look.revealed
    color: look.finished ? panelBackgroundFinished : look.revealed ? Style.card : Style.well

    data: [
        MirrorRow {
            id: content

            anchors { left: parent.left; right: parent.right; margins: Style.gap }
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: card.sunken ? 0 : -card.lip / 2 }
            spacing: 18
            stretch: texts

            Panel {
                objectName: "IconPanel"
                width: card.look.revealed ? 136 : 96
                height: width
                sunken: true

                Picture {
                    anchors.centerIn: parent
                    sprite: card.look.revealed ? card.look.icon : "icons/lock"
                    size: card.look.revealed ? 112 : 68
                }
                Picture { x: 88; y: 88; visible: card.look.finished; sprite: "icons/check"; size: 60 }
            }

            Stack {
                id: texts

                spacing: 4

                Label {
                    objectName: "Header"
                    width: texts.width
                    align: Label.Start
                    text: card.look.revealed ? card.look.header : card.teaser
                    size: card.look.revealed ? Style.textBody : Style.textSmall
                    color: card.look.revealed ? Style.ink : Style.softInk
                }
                Line {
                    objectName: "Description"
                    text: card.look.description
                    color: card.look.finished ? Style.doneInk : Style.softInk
                }
                Line { objectName: "Condition"; text: card.look.condition }

                MirrorGrid {
                    objectName: "Materials"
                    width: texts.width
                    visible: card.look.revealed && card.look.materials.length > 0
                    columns: 4

                    Repeater {
                        model: card.look.materials.length

                        MirrorRow {
                            id: material

                            required property int index
                            readonly property var entry: card.look.materials[index] ?? { sprite: "", count: "" }

                            spacing: 2

                            Picture { sprite: material.entry.sprite; size: 62 }
                            Label { text: material.entry.count; size: Style.textSmall }
                        }
                    }
                }

                // Most rows count towards no goal.
                Repeater {
                    model: card.look.goalText !== "" ? 1 : 0

                    ProgressBar {
                        objectName: "Goal"
                        width: texts.width
                        height: 52
                        value: card.look.goalShare
                        text: card.look.goalText
                        animated: false
                    }
                }
            }

            Stack {
                id: buttonsPanel

                width: 220
                spacing: Style.gapSmall

                MirrorRow {
                    objectName: "Reward"
                    visible: card.look.offersReward ? card.rewardCaption !== "" : !card.look.finished
                    spacing: 4

                    Picture { sprite: card.look.rewardIcon; size: 64 }
                    Label { text: card.look.rewardText; maximumWidth: 150 }
                }
                GameButton {
                    id: rewardButton

                    objectName: "RewardButton"
                    width: buttonsPanel.width
                    height: Style.touch
                    visible: card.look.offersReward
                    color: card.look.goalShare < 1 ? Style.amber : Style.emerald
                    icon: card.rewardCaption === "" ? card.look.rewardIcon : ""
                    text: card.rewardCaption === "" ? card.look.rewardText : card.rewardCaption
                    textSize: Style.textBody
                    onClicked: card.questRow.TakeReward()

                    Pulse { running: card.look.goalShare >= 1; strength: 0.04 }
                }
                GameButton {
                    id: hintButton

                    objectName: "HintButton"
                    width: buttonsPanel.width
                    height: Style.touch
                    visible: card.look.offersHint
                    color: Style.sky
                    text: Loc.Text("Quest.Recipe")
                    textSize: Style.textBody
                    sound: ""
                    onClicked: card.questRow.ShowRecipePanel()
                }
            }
        },
        // Made at the first reward taken, since few rows ever pay while they show.
        Repeater {
            id: rewardVFX

            model: 0

            RewardPop {
                x: content.x + buttonsPanel.x + buttonsPanel.width / 2
                y: card.height / 2
                sprite: card.look.rewardIcon
            }
        },
        Connections {
            function onPaid(amount: string) {
                rewardVFX.model = 1;
                (rewardVFX.itemAt(0) as RewardPop).play(amount);
            }

            target: card.questRow
        }
    ]

    component Line: Label {
        width: parent.width
        visible: text !== ""
        wrap: true
        align: Label.Start
        size: Style.textSmall
    }
}
