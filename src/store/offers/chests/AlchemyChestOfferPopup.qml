import QtQuick
import Delvewick.Store

ChestOfferSheet {
    productId: "alchemy_chest"
}
