import QtQuick
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: offer
    accent: Style.amber
    hidesOnClose: false
    onCloseClicked: offer.OnCloseClick()

    BrickPackOffer { id: offer }

    PriceRow { product: offer; onClicked: offer.OnBuyClick() }
}
