import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    id: popup

    product: sale
    accent: Style.coral

    DragonslayerSalePopup { id: sale }

    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Product.DragonslayerChestDescription") }
    PriceTag { objectName: "Timer"; icon: "icons/clock"; text: sale.timer; textSize: Style.textLarge }
    PriceRow { product: sale; onClicked: sale.OnPurchaseClick() }
}
