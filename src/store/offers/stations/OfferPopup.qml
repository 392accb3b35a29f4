import QtQuick
import Delvewick.Store

ProductSheet {
    product: offer

    ProductOffer { id: offer }

    PriceRow { product: offer; onClicked: offer.OnBuyClick() }
}
