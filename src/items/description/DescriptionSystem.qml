import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The description of a tapped item, and the panel that confirms selling it.
Item {
    id: system

    required property InventoryService chest

    ItemDescriptionController { id: description; popup: popup; sellPanel: sellPanel }

    PopupFrame {
        id: popup

        objectName: "ItemDescriptionPopup"

        ItemFactsView {
            id: factsView

            objectName: "Facts"
            width: parent.width
            // As tall as the blocks shown allow, but no taller than what it holds, or a plain item would leave a gap
            // above its buttons.
            height: Math.min(factsView.contentHeight, description.contentHeight, popup.tallest - 340)
            facts: description
        }

        MirrorRow {
            GameButton {
                objectName: "WithdrawButton"
                width: 414
                visible: description.canWithdraw
                icon: "icons/quarry"
                text: Loc.Text("ItemsPopup.Withdraw").toUpperCase()
                onClicked: system.chest.WithdrawItem()
            }
            GameButton {
                objectName: "EquipButton"
                width: 414
                visible: description.canEquip
                interactable: !description.equiped
                icon: description.equiped ? "icons/check" : "icons/shield"
                text: Loc.Text(description.equiped ? "ItemsPopup.Equipped" : "ItemsPopup.Equip").toUpperCase()
                onClicked: system.chest.Equip()
            }
            GameButton {
                objectName: "DrinkButton"
                width: 414
                visible: description.potion
                icon: "icons/potion"
                text: Loc.Text("ItemsPopup.Drink").toUpperCase()
                onClicked: system.chest.DrinkPotion()
            }
            GameButton {
                objectName: "SellButton"
                width: 414
                visible: description.canSell
                color: Style.sky
                icon: "icons/sell"
                text: Loc.Text("ItemsPopup.Sell").toUpperCase()
                onClicked: sellPanel.Show()
            }
        }
    }

    PopupFrame {
        id: sellPanel

        objectName: "SellPanel"
        title: Loc.Text("ItemsPopup.Sell")
        accent: Style.sky
        panelWidth: 820

        ItemSlot { size: 220; sprite: description.icon; amountText: description.amount }
        Label { width: parent.width; text: description.name; size: Style.textLarge }
        MirrorRow {
            spacing: Style.gapSmall

            Label { text: Loc.Text("ItemsPopup.SellOneFor"); color: Style.softInk }
            Picture { sprite: "icons/coin"; size: 64 }
            Label { objectName: "SellPrice"; maximumWidth: 380; text: description.sellItemPrice; size: Style.textLarge }
        }
        GameButton {
            objectName: "ConfirmSellButton"
            width: 460
            color: Style.emerald
            sound: "store_purchase"
            text: Loc.Text("ItemsPopup.Sell").toUpperCase()
            onClicked: system.chest.SellItem()
        }
    }
}
