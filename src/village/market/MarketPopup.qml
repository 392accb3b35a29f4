pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// A building's trades, under its merchant and what the player has to pay with.
PopupFrame {
    id: popup

    objectName: "MarketPopup"
    title: market.title
    accent: Style.emerald

    VillageMarket { id: market }

    MirrorRow {
        width: popup.contentWidth
        stretch: counter

        Picture { size: 240; sprite: "characters/merchant" }
        Stack {
            id: counter

            Label { width: counter.width; wrap: true; text: Loc.Text("Village.MarketWelcome"); color: Style.softInk }
            MirrorRow {
                spacing: Style.gapSmall

                GoodsCounter { width: 320 }
                BricksCounter { width: 250 }
            }
        }
    }

    Repeater {
        model: market.trades

        TradeCell { width: popup.contentWidth }
    }
}
