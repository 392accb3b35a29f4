import QtQuick
import Delvewick.Store

// The two shops, the sales and the offers.
Item {
    readonly property alias sales: sales
    readonly property alias blockShop: blockShop

    function openSale() {
        front.OpenSale();
    }

    PremiumStoreInitializer { id: front; premiumStore: store }
    Item {
        id: store

        visible: false

        NewIAPInitializer {}
    }

    SaleController { id: sales; adsSalePopupName: "AdsSalePopup" }

    Item {
        DragonslayerSaleController {}
        DragonSlayerChest {}
    }

    Item {
        BoosterOfferController {}
        WelcomeBackController { oldPopupName: "WelcomeBackPopup"; newPopupName: "WelcomeBackPopupNew" }
        DoubleRewardController {}
        BlocksOfferController {}
        AlchemyChestOffer {}
        CraftsmanChestOffer {}
        ArcheryChestOffer {}
        BrewingOfferController {}
        FurnaceOfferController {}
        SuperSaleOfferController {}
        GlobalOffersController {
            brewingPopup: "BrewingStandPopup"
            meltingPopup: "OvenPopup"
            tasksPopup: "TaskListPopup"
            workbenchPopup: "WorkbenchPopup"
        }
    }

    PremiumStorePopupNew {}
    BlockShopPopup { id: blockShop }
}
