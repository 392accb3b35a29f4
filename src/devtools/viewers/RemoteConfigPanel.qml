import QtQuick
import Delvewick.Ui
import Delvewick.Devtools

PopupFrame {
    id: popup

    title: "Remote configuration"

    RemoteConfigViewer { id: viewer }

    ToolCard {
        width: popup.contentWidth
        title: "Show"

        ToolButton { objectName: "Prices"; text: "Prices"; onClicked: viewer.PremiumStorePrices() }
        ToolButton { objectName: "Offers"; text: "Offers"; onClicked: viewer.GetOffersParams() }
        ToolButton { objectName: "AlchemyChest"; text: "Alchemy chest"; onClicked: viewer.GetAlchemyChestParams() }
        ToolButton { objectName: "CraftChest"; text: "Craftsman chest"; onClicked: viewer.GetCraftChestParams() }
        ToolButton { objectName: "ArcheryChest"; text: "Archery chest"; onClicked: viewer.GetArcheryChestParams() }
        ToolButton { objectName: "EnigmaChest"; text: "Enigma chest"; onClicked: viewer.GetEnigmaChestParams() }
        ToolButton { objectName: "DragonChest"; text: "Dragon chest"; onClicked: viewer.GetDragonChestParams() }
        ToolButton { objectName: "Stations"; text: "Stations"; onClicked: viewer.GetFurnaceBrewingParams() }
        ToolButton { objectName: "Energy"; text: "Energy"; onClicked: viewer.GetEnergyParams() }
        ToolButton { objectName: "Interstitials"; text: "Interstitials"; onClicked: viewer.GetInterstitialParams() }
        ToolButton { objectName: "Other"; text: "Other"; onClicked: viewer.GetOtherParams() }
    }
    ToolCard {
        width: popup.contentWidth
        title: "Copy"

        ToolButton { objectName: "CopyToken"; text: "Push token"; onClicked: viewer.OnCopyTokenButtonClick() }
        ToolButton { objectName: "CopyId"; text: "Installation id"; onClicked: viewer.OnCopyIdButtonClick() }
    }
}
