pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field
import Delvewick.Collections

// Sells the skin chest, and shows every skin that it can hold.
PopupFrame {
    id: popup

    objectName: "SkinChestPopup"
    title: Loc.Text("Product.SkinChest")
    panelWidth: 1000
    spacing: Display.narrow ? Style.gap : Style.gapSmall

    SkinChestSale { id: sale }

    ChestShowcase { height: 340; scale: 0.8; chest: "chests/skin" }
    Label { width: popup.contentWidth; text: Loc.Text("Product.SkinChestDescription") }

    MirrorGrid {
        id: layout

        columns: 3

        Repeater {
            model: sale.skinIds

            SkinChestCell {
                required property int modelData

                width: (popup.contentWidth - 2 * layout.spacing) / 3
                skinId: modelData
            }
        }
    }

    GameButton {
        objectName: "BuyButton"
        width: 520
        color: Style.emerald
        text: sale.priceText
        sound: "menu_click"
        onClicked: sale.OnBuyClick()
    }
}
