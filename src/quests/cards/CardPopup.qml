import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui

// One card, dealt face up over the dimmed game.
Popup {
    id: popup

    objectName: "CardView"

    CardView { id: view; onDealt: deal.restart() }

    Item {
        anchors.fill: parent
        opacity: popup.open ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        Rectangle { anchors.fill: parent; color: Style.shade }
        Button { objectName: "Backdrop"; anchors.fill: parent; interactable: view.closable; onClicked: view.Hide() }

        Rays { objectName: "FirstOpenEffect"; anchors.centerIn: card; visible: view.firstOpenEffect; size: 1500 }

        Label {
            anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: Style.margin }
            visible: view.firstOpenEffect
            maximumWidth: 960
            text: Loc.Text("Card.New")
            size: Style.textHuge
            outlined: true
        }

        Picture {
            id: card

            objectName: "Image"
            anchors { centerIn: parent; verticalCenterOffset: -80 }
            width: 720
            height: 960
            sprite: view.image
            transform: Scale { id: flip; origin.x: card.width / 2 }
        }

        Burst { id: sparks; anchors.centerIn: card; count: 22; reach: 760; chipSize: 52; duration: 900 }

        Stack {
            anchors { horizontalCenter: card.horizontalCenter; top: card.bottom; topMargin: Style.gap }
            spacing: Style.gap

            // A fraction reads the same way in every language.
            Stack {
                objectName: "Counter"
                visible: view.counter
                horizontal: true
                spacing: 0

                Label {
                    objectName: "CurrentValue"
                    text: view.currentValueText
                    size: Style.textHuge
                    color: Style.gold
                    outlined: true
                }
                Label {
                    objectName: "GoalValue"
                    text: view.goalValueText
                    size: Style.textTitle
                    outlined: true
                    rightToLeft: false
                }
            }
            GameButton {
                objectName: "CloseButton"
                width: 440
                text: Loc.Text(view.firstOpenEffect ? "Card.Keep" : "Card.Close")
                interactable: view.closable
                onClicked: view.Hide()
            }
        }
    }

    SequentialAnimation {
        id: deal

        ParallelAnimation {
            NumberAnimation {
                target: flip
                property: "xScale"
                from: 0
                to: 1
                duration: 420
                easing.type: Easing.OutBack
            }
            NumberAnimation {
                target: card
                property: "scale"
                from: 0.6
                to: 1
                duration: 420
                easing.type: Easing.OutBack
            }
        }
        ScriptAction { script: if (view.firstOpenEffect) sparks.play() }
    }
}
