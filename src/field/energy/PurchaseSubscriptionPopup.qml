import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Offers the subscription that switches energy off.
PopupFrame {
    id: popup

    objectName: "PurchaseSubscriptionPopup"
    title: Loc.Text("Product.EnergySubscription")

    EnergyOffer { id: offer }

    Item {
        width: 460
        height: 460

        Rays { anchors.centerIn: parent; size: 500 }
        Picture { anchors.centerIn: parent; size: 340; sprite: "store/energy_subscription"; Pulse {} }
    }

    Label { objectName: "SubscriptionPrice"; width: popup.contentWidth; wrap: true; text: offer.subscriptionPrice }

    GameButton {
        objectName: "SubscriptionButton"
        width: 620
        color: Style.emerald
        sound: ""
        text: Loc.Text("Energy.Subscribe")
        interactable: offer.canSubscribe
        onClicked: offer.OnPurchaseSubscriptionClick()
    }

    SubscriptionDetails { width: popup.contentWidth }
}
