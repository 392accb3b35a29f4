import QtQuick
import Delvewick.Engine
import Delvewick.Services
import Delvewick.Ui

// What the local advertising service shows: posters for the village's own businesses, in turn.
Item {
    id: root

    readonly property var posters: [
        { key: "Mill", sprite: "buildings/Mill Lvl 3", color: Style.emerald },
        { key: "Smithy", sprite: "buildings/Blacksmith Lvl 2", color: Style.coral },
        { key: "Apiary", sprite: "buildings/Apiary Lvl 3", color: Style.sky },
        { key: "Library", sprite: "buildings/Library Level 2", color: Style.violet }
    ]
    property int turn: 0
    readonly property var poster: posters[turn % posters.length]
    readonly property bool finished: card.secondsLeft === 0

    anchors.fill: parent

    AdCardView { id: card }

    MouseArea {
        id: screen

        objectName: "AdCard"
        anchors.fill: parent
        visible: card.showing
        onVisibleChanged: if (!visible) root.turn++

        Rectangle { anchors.fill: parent; color: Style.plum }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: close.verticalCenter }
            maximumWidth: 700
            text: Loc.Text("AdCard.Heading")
            color: Style.parchment
        }
        IconButton {
            id: close

            objectName: "AdCloseButton"
            x: Loc.rightToLeft ? Style.margin : parent.width - width - Style.margin
            y: Style.margin
            round: true
            color: root.finished ? Style.coral : Style.stone
            icon: "icons/close"
            onClicked: card.Close()
        }

        Stack {
            anchors { centerIn: parent; verticalCenterOffset: Style.margin }
            spacing: Style.margin

            SinkingButton {
                objectName: "AdPoster"
                width: 940
                height: 1200
                onClicked: {
                    card.Click();
                    root.turn++;
                }

                Panel {
                    anchors.fill: parent
                    color: root.poster.color
                    outlineColor: Style.parchment
                    outline: 10
                    radius: Style.radiusLarge
                    lip: 18
                }
                Rays { anchors.centerIn: building; size: 880; color: Style.white }
                Picture {
                    id: building

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 150
                    sprite: root.poster.sprite
                    size: 640
                }
                Stack {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 840
                    spacing: Style.gapSmall

                    Label { maximumWidth: 840; text: Loc.Text("AdCard." + root.poster.key); size: Style.textHuge; outlined: true }
                    Label { width: 820; wrap: true; text: Loc.Text("AdCard." + root.poster.key + "Slogan"); size: Style.textLarge; outlined: true }
                }
            }

            Item {
                width: 940
                height: 170

                Stack {
                    anchors.centerIn: parent
                    visible: !root.finished

                    ProgressBar {
                        objectName: "AdCountdown"
                        width: 720
                        height: 76
                        value: card.seconds - card.secondsLeft + 1
                        maximum: card.seconds
                        color: Style.amber
                        text: card.secondsLeft
                    }
                    Label { visible: card.rewarded; maximumWidth: 900; text: Loc.Text("AdCard.StayForReward"); color: Style.parchment }
                }
                GameButton {
                    objectName: "AdDoneButton"
                    anchors.centerIn: parent
                    width: 640
                    height: 150
                    visible: root.finished
                    color: Style.emerald
                    icon: card.rewarded ? "icons/gift" : ""
                    text: Loc.Text(card.rewarded ? "AdCard.TakeReward" : "AdCard.BackToGame")
                    onClicked: card.Close()
                }
            }
        }
    }
}
