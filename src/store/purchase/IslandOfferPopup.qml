import QtQuick
import Delvewick.Ui
import Delvewick.Store

// Sells an island. The village names it before showing this.
ProductSheet {
    property alias island: helper.productId

    product: helper
    accent: Style.sky

    IslandBuyHelper { id: helper }

    PriceRow { product: helper; onClicked: helper.OnClick() }
}
