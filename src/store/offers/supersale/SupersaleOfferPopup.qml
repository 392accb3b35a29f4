import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: offer
    accent: Style.coral
    hidesOnClose: false
    onCloseClicked: offer.OnCloseClick()

    SuperSaleContent { id: offer }

    PriceTag { color: Style.violet; icon: "icons/sale"; text: Loc.Text("Offers.SuperSale"); textSize: Style.textTitle }
    PriceRow { product: offer; onClicked: offer.OnBuyClick() }
}
