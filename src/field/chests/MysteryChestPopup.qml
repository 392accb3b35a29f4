import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// Sells the mystery chest, then opens it.
PopupFrame {
    id: popup

    readonly property bool forSale: sale.step === MysteryChestSale.ForSale

    objectName: "MysteryChestPopup"
    title: Loc.Text("Product.MysteryChest")
    closeButton.interactable: forSale
    onShown: trackPopup.OpenPopup()
    onHidden: trackPopup.ClosePopup()

    MysteryChestSale { id: sale }
    TrackPopup { id: trackPopup; name: "MysteryChestPopup" }

    ChestShowcase {
        chest: "chests/mystery"
        rattling: !popup.forSale && sale.opening < 1
        open: sale.opening >= 1
        prize: sale.itemSprite
    }

    Panel {
        width: popup.contentWidth
        height: 230

        MirrorRow {
            anchors { fill: parent; margins: Style.gap }
            stretch: description

            ItemSlot { sprite: sale.itemSprite; amount: sale.itemCount }
            Stack {
                id: description

                spacing: 0

                Label { width: description.width; text: sale.itemName; size: Style.textLarge; align: Label.Start }
                Label {
                    width: description.width
                    height: 110
                    text: sale.itemDescription
                    size: Style.textSmall
                    color: Style.softInk
                    align: Label.Start
                    wrap: true
                }
            }
            Label { objectName: "Percentage"; text: TextUtils.GetPercentageValue(100); color: Style.goodInk }
        }
    }

    ProgressBar { visible: !popup.forSale; value: sale.opening; animated: false; color: Style.violet }

    GameButton {
        objectName: "GetButton"
        width: 560
        color: Style.emerald
        interactable: sale.step !== MysteryChestSale.Opening
        text: popup.forSale ? sale.priceText
                            : Loc.Text(interactable ? "MysteryChest.GrabItem" : "MysteryChest.Waiting").toUpperCase()
        onClicked: sale.OnGetButtonClick()
    }
}
