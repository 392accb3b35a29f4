pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: offer
    accent: Style.amber
    hidesOnClose: false
    onCloseClicked: offer.OnCloseClick()

    BrickTierOffer { id: offer }

    Stack {
        spacing: 0

        MirrorRow {
            spacing: 0

            Repeater {
                model: offer.offers

                Label {
                    required property int index
                    required property int modelData

                    width: offerSlider.travel / offerSlider.to
                    text: modelData
                    size: Style.textLarge
                    color: index === offer.tier ? Style.goodInk : Style.softInk
                    scale: index === offer.tier ? 1.25 : 1
                }
            }
        }
        Slider {
            id: offerSlider

            objectName: "OfferSlider"
            width: 700
            to: 3
            value: offer.tier
            onMoved: picked => offer.PickOffer(picked)
        }
    }
    PriceRow { product: offer; onClicked: offer.OnBuyClick() }
}
