import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// The compact answer to an empty energy bar: refill it, or subscribe.
PopupFrame {
    id: popup

    objectName: "EnergyRefillButtonsPopup"
    title: Loc.Text("Energy.Title")
    accent: Style.amber

    EnergyOffer { id: offer }

    Picture { size: 260; sprite: "store/energy_refill"; Pulse {} }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Energy.Refill", [offer.maxEnergy]) }

    GameButton {
        objectName: "BuyEnergy"
        width: 620
        color: Style.emerald
        sound: ""
        text: offer.refillPrice
        onClicked: offer.OnBuyEnergyClick()
    }

    Label { objectName: "SubscriptionPrice"; width: popup.contentWidth; wrap: true; text: offer.subscriptionPrice }

    GameButton {
        objectName: "SubscriptionButton"
        width: 620
        icon: "icons/energy"
        sound: ""
        text: Loc.Text("Energy.Subscribe")
        interactable: offer.canSubscribe
        onClicked: offer.OnBuySubscriptionClick()
    }

    SubscriptionDetails { width: popup.contentWidth; visible: offer.subscriptionDetails }
}
