import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    id: popup

    product: purchased
    accent: Style.emerald
    closable: false
    onShown: {
        confetti.play();
        Sound.Play("reward");
    }

    PremiumPurchasedController { id: purchased }

    Label { text: Loc.Text("PremiumStore.Purchased"); size: Style.textLarge; color: Style.goodInk }
    GameButton {
        objectName: "GetButton"
        color: Style.emerald
        width: 460
        text: Loc.Text("MysteryChest.GrabItem")
        onClicked: purchased.OnGetClick()
    }
    Burst { id: confetti; parent: popup.panel; x: popup.panelWidth / 2; y: 300; count: 20; reach: 460; duration: 1000 }
}
