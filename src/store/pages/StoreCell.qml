import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

// The look of one product on a page: upright when it shares a line, `wide` when it has one to itself.
Panel {
    id: card

    required property PremiumStoreItem cell
    property bool wide: false
    property string timerText
    readonly property bool onSale: cell.salePriceText !== ""
    readonly property list<color> schemes: [Style.emerald, Style.violet, Style.gold]
    readonly property color tint: cell.superSaleLayout ? Style.coral : schemes[cell.colorScheme]

    objectName: "Product_" + cell.productId
    height: wide ? 350 : 530
    outlineColor: onSale ? Style.coral : Style.softOutline
    outline: onSale ? 8 : 4

    Stack {
        anchors { fill: parent; margins: Style.gap; bottomMargin: Style.gap + card.lip }
        horizontal: card.wide
        mirrored: card.wide && Loc.rightToLeft
        spacing: card.wide ? Style.gap : Style.gapSmall
        stretch: details

        Plate {
            width: card.wide ? 380 : parent.width
            height: card.wide ? parent.height : 260
            color: Qt.tint(Style.card, Qt.alpha(card.tint, 0.4))
            radius: Style.radiusSmall

            Picture { anchors.centerIn: parent; sprite: card.cell.icon; size: parent.height - Style.gap }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: card.cell.count
                size: Style.textTitle
                outlined: true
            }
            PriceTag {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                icon: "icons/clock"
                text: card.timerText
            }
        }
        Item {
            id: details

            width: card.wide ? 0 : parent.width
            height: card.wide ? parent.height : 0

            Label {
                anchors { top: parent.top; bottom: buying.top; horizontalCenter: parent.horizontalCenter }
                width: parent.width - (card.wide ? Style.touch : 0)
                wrap: card.wide
                text: card.cell.name
                size: card.wide ? Style.textBody : Style.textSmall
            }
            MirrorRow {
                id: buying

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Style.touch
                spacing: Style.gap
                stretch: buy

                StruckPrice { text: card.onSale ? card.cell.price : ""; size: Style.textSmall }
                GameButton {
                    id: buy

                    objectName: "BuyButton"
                    height: Style.touch
                    color: Style.emerald
                    currency: card.cell.paidInEmeralds ? "icons/emerald" : ""
                    price: card.onSale ? card.cell.salePriceText : card.cell.price
                    onClicked: card.cell.OnBuyClick()
                }
            }
        }
    }

    PriceTag {
        x: Loc.rightToLeft ? card.width - width : 0
        y: -Style.gapSmall / 2
        color: card.onSale ? Style.coral : Style.violet
        text: card.onSale ? card.cell.saleDiscountText : card.cell.profitDiscountText
    }
    SinkingButton {
        objectName: "InfoButton"
        x: Loc.rightToLeft ? 0 : card.width - width
        width: Style.touch
        height: Style.touch
        onClicked: card.cell.OnInfoClick()

        Picture { anchors { centerIn: parent; verticalCenterOffset: -Style.gapSmall } sprite: "icons/info"; size: 68 }
    }
}
