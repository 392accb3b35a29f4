import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

Popup {
    id: popup

    opacity: open ? 1 : 0
    onShown: confetti.play()
    // The moment has the screen to itself: a float of what was just spent waits until it is over.
    onOpenChanged: {
        if (open)
            Toasts.Pause();
        else
            Toasts.Resume();
    }
    Component.onDestruction: {
        if (open)
            Toasts.Resume();
    }

    Behavior on opacity { NumberAnimation { duration: Style.quick } }

    IslandPurchasedController { id: island; sfx: "reward" }

    Rectangle { anchors.fill: parent; color: Style.shade }
    Stack {
        anchors.centerIn: parent
        spacing: Style.margin

        Label { text: Loc.Text("PremiumStore.NewLand"); size: Style.textTitle; color: Style.gold; outlined: true }
        Showcase { sprite: island.icon; size: 640 }
        Label { maximumWidth: 960; text: island.title; size: Style.textHuge; outlined: true }
        Label { text: Loc.Text("PremiumStore.TapToContinue"); color: Style.parchment }
    }
    Burst { id: confetti; anchors.centerIn: parent; count: 24; reach: 620; duration: 1200 }
    Button { objectName: "ContinueButton"; anchors.fill: parent; onClicked: island.OnClick() }
}
