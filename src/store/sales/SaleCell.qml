import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

// The running sale, across the top of the store.
Panel {
    id: banner

    required property SaleItemController cell

    objectName: "SaleCell"
    height: 260
    color: cell.superSale ? Style.coral : Style.violet
    outlineColor: Style.outline
    outline: Style.stroke
    lip: 12

    MirrorRow {
        anchors { fill: parent; margins: Style.gap; bottomMargin: Style.gap + banner.lip }
        stretch: details

        Item {
            width: 300
            height: parent.height

            Picture { anchors.centerIn: parent; sprite: "field/glow"; size: 300 }
            Picture { anchors.centerIn: parent; sprite: banner.cell.bgImage; size: 230 }
            DiscountSticker {
                x: Loc.rightToLeft ? parent.width - width + Style.margin : -Style.margin
                y: -Style.margin
                size: 140
                rotation: -12
                color: banner.cell.superSale ? Style.violet : Style.coral
                text: banner.cell.discount
            }
        }
        Stack {
            id: details

            spacing: Style.gapSmall

            Label { maximumWidth: details.width; text: banner.cell.title; size: Style.textLarge; outlined: true }
            MirrorRow {
                PriceTag { objectName: "Timer"; icon: "icons/clock"; text: banner.cell.timer }
                GameButton {
                    objectName: "BuyButton"
                    width: 290
                    height: Style.touch
                    color: Style.emerald
                    currency: banner.cell.emeraldsPriceIcon ? "icons/emerald" : ""
                    price: banner.cell.price
                    onClicked: banner.cell.Buy()
                }
            }
        }
    }
}
