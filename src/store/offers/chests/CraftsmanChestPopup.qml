import QtQuick
import Delvewick.Ui
import Delvewick.Store

ChestOfferSheet {
    productId: "craftsman_chest"
    accent: Style.amber
}
