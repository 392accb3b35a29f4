pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The TNT mine. It is kept, so that a progress reset reaches its countdown.
PopupFrame {
    id: popup

    readonly property int hoursBetweenFreeTnt: 8

    objectName: "MinePopup"
    title: Loc.Text("Mine.Title")
    accent: Style.coral
    panelWidth: 1000
    onShown: {
        mine.ShowMinePanel();
        trackPopup.OpenPopup();
    }
    onHidden: {
        mine.HideGift();
        trackPopup.ClosePopup();
    }

    MinePanel { id: mine; giftPopup: giftPopup }
    CountdownTimer { id: timer; timerId: "FreeTNT"; duration: popup.hoursBetweenFreeTnt * 3600 }
    FreeTnt { id: freeTnt; timer: timer; timeoutSeconds: timer.duration }
    TrackPopup { id: trackPopup; name: "MinePopup" }

    MirrorRow {
        width: popup.contentWidth
        stretch: hint

        Label {
            id: hint

            height: 100
            wrap: true
            align: Label.Start
            text: Loc.Text(mine.tntCount > 0 ? "Mine.Hint" : "Mine.NoTnt")
        }
        Counter {
            objectName: "TNTCounter"
            width: 250
            height: 100
            icon: "icons/tnt"
            text: CounterText.Short(mine.tntCount)
        }
    }

    Panel {
        width: popup.contentWidth
        height: width
        sunken: true
        color: Style.plum
        outlineColor: Style.outline

        Grid {
            anchors.centerIn: parent
            columns: 3
            spacing: Style.gap

            Repeater {
                model: mine.cells

                MineCell { onClicked: mine.Tap(index) }
            }
        }
    }

    ProgressBar {
        objectName: "TNTTimer"
        width: popup.contentWidth
        height: 72
        color: Style.amber
        animated: false
        maximum: timer.duration
        value: timer.elapsed
        text: timer.timerIsRunning ? timer.timeText : Loc.Text("Mine.Ready")
    }

    MirrorRow {
        GameButton {
            objectName: "GetTNTButton"
            width: (popup.contentWidth - Style.gap) / 2
            color: Style.emerald
            icon: "icons/tnt"
            text: Loc.Text("Mine.FreeTnt")
            interactable: !timer.timerIsRunning
            onClicked: freeTnt.GetTNT()
        }
        GameButton {
            objectName: "ReduceTNTTimer"
            width: (popup.contentWidth - Style.gap) / 2
            video: true
            text: Loc.Text("Mine.Shorten")
            interactable: timer.timerIsRunning
            onClicked: freeTnt.ReduceTNTTimer()
        }
    }

    MineGiftPopup { id: giftPopup; gift: mine.gift }
}
