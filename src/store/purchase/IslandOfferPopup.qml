import QtQuick
import Delvewick.Ui
import Delvewick.Store

// Sells an island. The village opens it by the island's id.
ProductSheet {
    property alias productId: island.productId

    objectName: productId
    product: island
    accent: Style.sky

    IslandBuyHelper { id: island }

    PriceRow { product: island; onClicked: island.OnClick() }
}
