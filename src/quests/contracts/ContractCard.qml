pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// One slot of the contracts screen: its contract, the wait for the next, or what it takes to unlock it.
Panel {
    id: card

    required property bool complex
    readonly property bool open: view.face !== ContractSlotView.Locked && view.face !== ContractSlotView.Waiting
    readonly property var goals: view.goals
    readonly property int goalLines: Math.min(4, 1 + Math.ceil(goals.length / 4))
    // The goals and rewards come a frame or two after the board, the simple slot's first: their room is already
    // kept, and making them with the rest took the board over its frame.
    readonly property bool dealt: dealer.share >= dealer.turn

    height: body.height + 2 * Style.margin + lip
    sunken: !open

    ContractSlotView { id: view; complex: card.complex; onPaid: confetti.play() }
    Dealer { id: dealer; readonly property real turn: card.complex ? 0.6 : 0.5 }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: kind.width + 2 * Style.margin
        height: 66
        color: card.complex ? Style.coral : Style.sky
        outlineColor: Style.outline
        outline: 5
        lip: 6

        Label {
            id: kind

            anchors { centerIn: parent; verticalCenterOffset: -3 }
            text: Loc.Text(card.complex ? "Contract.ComplexSlot" : "Contract.SimpleSlot")
            size: Style.textSmall
            outlined: true
        }
    }

    Stack {
        id: body

        x: Style.gap
        y: Style.margin + Style.gapSmall
        width: card.width - 2 * x

        // Only the face that shows is made, and of its buttons only the one that it offers.
        Repeater {
            model: card.open ? 1 : 0

            Stack {
                objectName: "OpenPanel"
                width: body.width
                spacing: Style.gapSmall

                Label { objectName: "ContractTitle"; width: body.width; text: view.title; size: Style.textLarge }

                Panel {
                    width: body.width
                    height: Style.gap + (card.complex ? 80 * card.goalLines : 70 * card.goals.length)
                    sunken: true

                    Stack {
                        id: goalsParent

                        objectName: "Goals"
                        anchors.centerIn: parent
                        width: parent.width - 2 * Style.gap
                        spacing: 0

                        Repeater {
                            model: card.complex || !card.dealt ? [] : card.goals

                            ContractGoalViewer {
                                required property var modelData

                                width: goalsParent.width
                                goal: modelData
                            }
                        }
                        ComplexContractGoalViewer {
                            width: goalsParent.width
                            caption: Loc.Text("Contract.DefeatAll")
                            goals: card.complex && card.dealt ? card.goals.filter(goal => !goal.bring) : []
                        }
                        ComplexContractGoalViewer {
                            width: goalsParent.width
                            caption: Loc.Text("Contract.BringAll")
                            goals: card.complex && card.dealt ? card.goals.filter(goal => goal.bring) : []
                        }
                    }
                }

                MirrorRow {
                    objectName: "Rewards"
                    height: 84
                    spacing: Style.gap
                    scale: Math.min(1, body.width / Math.max(1, width))

                    Label { text: Loc.Text("Contract.Pays"); size: Style.textSmall; color: Style.softInk }
                    Repeater { model: card.dealt ? view.rewards : []; ContractRewardViewer {} }
                }

                Repeater {
                    model: view.face === ContractSlotView.Offered ? 1 : 0

                    GameButton {
                        objectName: "TakeContractButton"
                        width: 460
                        text: Loc.Text("Contract.Take")
                        onClicked: view.TakeContract()
                    }
                }
                Repeater {
                    model: view.face === ContractSlotView.Running ? 1 : 0

                    Countdown { objectName: "ContractTimer"; height: 132 }
                }
                Repeater {
                    model: view.face === ContractSlotView.Met ? 1 : 0

                    GameButton {
                        objectName: "RewardButton"
                        width: 460
                        color: Style.emerald
                        icon: "icons/gift"
                        text: Loc.Text("Contract.Collect")
                        onClicked: view.ReceiveReward()

                        Pulse { strength: 0.04 }
                    }
                }
            }
        }

        Repeater {
            model: view.face === ContractSlotView.Waiting ? 1 : 0

            MirrorRow {
                objectName: "WaitingPanel"
                spacing: Style.margin

                Picture { sprite: "characters/merchant"; size: 300 }
                Stack {
                    spacing: Style.gapSmall

                    Label { maximumWidth: 500; text: Loc.Text("Contract.Next") }
                    Countdown { objectName: "WaitingTimer" }
                    GameButton {
                        objectName: "SkipButton"
                        width: 460
                        video: true
                        text: Loc.Text("Contract.Skip")
                        onClicked: view.OnSkipWaitingClick()
                    }
                }
            }
        }

        Repeater {
            model: view.face === ContractSlotView.Locked ? 1 : 0

            MirrorRow {
                objectName: "UnavailablePanel"
                spacing: Style.margin

                Picture { sprite: "buildings/Townhall Level 2"; size: 280; greyed: true }
                Label { width: 480; wrap: true; text: Loc.Text("Contract.Locked", [Loc.Text("Building.LanternHall")]) }
            }
        }
    }

    Burst { id: confetti; anchors.centerIn: parent; count: 24; reach: 480; chipSize: 44; duration: 900 }

    component Countdown: MirrorRow {
        spacing: Style.gapSmall

        Picture { sprite: "icons/clock"; size: 68 }
        Label { objectName: "Time"; width: 240; text: view.time; size: Style.textLarge }
    }
}
