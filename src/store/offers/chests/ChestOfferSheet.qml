pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    property alias productId: offer.productId

    product: offer

    ChestOfferContent { id: offer }

    MirrorRow {
        spacing: Style.gapSmall

        Repeater {
            model: offer.bestPrizes

            ItemSlot {
                required property string modelData

                sprite: modelData
            }
        }
    }
    PriceRow { product: offer; onClicked: offer.OnBuyButtonClick() }
}
