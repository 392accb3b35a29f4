import QtQuick
import Delvewick.Ui
import Delvewick.Store

// A popup's buy button, after the old price if there is one.
MirrorRow {
    id: row

    required property ProductPopup product

    signal clicked

    spacing: Style.margin

    StruckPrice { text: row.product.oldPrice }
    GameButton {
        objectName: "BuyButton"
        width: 420
        color: Style.emerald
        text: row.product.price
        textSize: Style.textTitle
        onClicked: row.clicked()
    }
}
