import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Village

// One trade: what the player gets, and the button that pays for it.
Panel {
    id: cell

    // The trade's path.
    required property string modelData

    objectName: modelData.split("/").pop()
    height: 212

    VillageTradeMenu {
        id: menu

        trade: cell.modelData
        onExchangeSucceeded: {
            Sound.Play("store_purchase");
            sparks.play();
        }
        onExchangeFailed: alert => {
            Sound.Play("purchase_decline");
            alerts.ShowNotificationWithName(alert);
        }
    }
    VillageAlerts { id: alerts }

    MirrorRow {
        anchors { fill: parent; margins: Style.gap; bottomMargin: Style.gap + cell.lip }
        stretch: words

        ItemSlot {
            objectName: "ResAmountInfo"
            sprite: menu.resourceSprite
            amountText: menu.amount

            Burst { id: sparks; anchors.centerIn: parent }
        }
        Stack {
            id: words

            spacing: 4

            Label { width: words.width; align: Label.Start; wrap: true; text: menu.resourceName }
            Label {
                objectName: "TradeExperience"
                width: words.width
                visible: menu.experience > 0
                align: Label.Start
                text: '<sprite="icons/experience"> ' + TextUtils.GetSignedValue("+", menu.experience)
                size: Style.textSmall
                color: Style.softInk
            }
        }
        GameButton {
            objectName: "CurrencyAmountInfo"
            width: 270
            color: menu.affordable ? Style.emerald : Style.stone
            currency: menu.currencySprite
            price: menu.cost
            sound: ""
            onClicked: menu.PerformExchange()
        }
    }
}
