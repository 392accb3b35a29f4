import QtQuick
import Delvewick.Store

ArcheryChestInfoPopup {
    id: offer

    PriceRow { product: offer.chest; onClicked: offer.chest.OnBuyButtonClick() }
}
