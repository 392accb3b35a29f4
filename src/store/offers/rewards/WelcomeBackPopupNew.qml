import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

WelcomeBackSheet {
    id: popup

    offer: GameReturnController { id: waiting }

    GameButton {
        objectName: "DoubleButton"
        width: 520
        visible: waiting.adsReady
        video: true
        text: Loc.Text("Offers.Double")
        onClicked: waiting.OnDoubleClick()
    }
    GameButton {
        objectName: "LoadingButton"
        width: 520
        visible: !waiting.adsReady
        color: Style.stone
        icon: "icons/spinner"
        text: Loc.Text("WelcomeBackPopup.Loading")
        onClicked: waiting.ShowNotification()
    }
    Label {
        objectName: "Notification"
        width: popup.contentWidth
        visible: waiting.notification
        wrap: true
        text: Loc.Text("Notifications.AdsUnavailable")
        color: Style.badInk
    }
}
