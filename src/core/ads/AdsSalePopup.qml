import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

PopupFrame {
    id: popup

    objectName: "AdsSalePopup"
    title: Loc.Text("Product.BannerOff")
    accent: Style.coral

    AdsSaleController { id: sale }

    Item {
        width: popup.contentWidth
        height: 460

        Rays { anchors.centerIn: parent; size: 560; color: Style.gold }
        Picture { anchors.centerIn: parent; sprite: "store/banner_off"; size: 380 }
        Panel {
            x: parent.width - width - Style.margin
            y: Style.gap
            width: 220
            height: 220
            rotation: 10
            color: Style.coral
            outlineColor: Style.outline
            outline: Style.stroke
            radius: width / 2
            glossy: true

            Pulse {}
            Stack {
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                spacing: -Style.gapSmall

                Label { maximumWidth: 170; text: Loc.Text("AdsSale.Save"); outlined: true }
                Label { objectName: "Discount"; maximumWidth: 190; text: sale.adsSaleDiscount; size: Style.textTitle; outlined: true }
            }
        }
    }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Product.BannerOffDescription") }
    MirrorRow {
        spacing: Style.gapSmall

        Picture { sprite: "icons/clock"; size: 64 }
        Label { objectName: "ExpirationTimer"; text: sale.popupExpirationTimer; size: Style.textLarge; color: Style.badInk }
    }
    MirrorRow {
        spacing: Style.margin

        Label {
            objectName: "OldPrice"
            text: sale.oldPriceText
            size: Style.textLarge
            color: Style.softInk

            Plate { anchors.centerIn: parent; width: parent.width + Style.gap; height: Style.stroke; rotation: -10; color: Style.coral }
        }
        GameButton {
            objectName: "BuyButton"
            width: 400
            color: Style.emerald
            price: sale.newPriceText
            currency: ""
            onClicked: sale.PurchaseAdsSale()
        }
    }
}
