import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// The larger answer to an empty energy bar. Its two choices stand side by side or, in the other view, as rows.
PopupFrame {
    id: popup

    readonly property real choiceWidth: offer.altView ? contentWidth : (contentWidth - Style.gap) / 2

    objectName: "EnergyRefillWindowPopup"
    title: Loc.Text("Energy.Title")
    accent: Style.amber
    panelWidth: 1000

    EnergyOffer { id: offer }

    Stack {
        objectName: offer.altView ? "AltView" : "DefaultView"
        horizontal: !offer.altView
        mirrored: !offer.altView && Loc.rightToLeft

        EnergyChoice {
            width: popup.choiceWidth
            visible: offer.offersRefill
            upright: !offer.altView
            sprite: "store/energy_refill"
            text: Loc.Text("Energy.Refill", [offer.maxEnergy])

            GameButton {
                objectName: "BuyEnergy"
                width: 340
                color: Style.emerald
                sound: ""
                text: offer.refillPrice
                onClicked: offer.OnBuyEnergyClick()
            }
        }

        EnergyChoice {
            width: popup.choiceWidth
            visible: offer.offersSubscription
            upright: !offer.altView
            sprite: "store/energy_subscription"
            text: offer.subscriptionPrice

            GameButton {
                objectName: "SubscriptionButton"
                width: 340
                sound: ""
                text: Loc.Text("Energy.Subscribe")
                interactable: offer.canSubscribe
                onClicked: offer.OnBuySubscriptionClick()
            }
        }
    }

    SubscriptionDetails { width: popup.contentWidth; visible: offer.subscriptionDetails && offer.offersSubscription }
}
