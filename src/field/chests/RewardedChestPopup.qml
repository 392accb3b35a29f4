import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Offers the rewarded chest for a video.
PopupFrame {
    id: popup

    objectName: "RewardedChestPopup"
    title: Loc.Text("RewardedChest.Title")
    accent: Style.sky
    hidesOnClose: false
    onCloseClicked: offer.OnCloseButtonClick()

    RewardedChestOffer { id: offer }

    ChestShowcase { chest: "chests/rewarded" }

    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("RewardedChest.Description") }

    MirrorGrid {
        columns: 4
        spacing: Style.gapSmall

        Repeater {
            model: offer.prizes

            ItemSlot {
                required property string modelData

                sprite: modelData
            }
        }
    }

    GameButton {
        objectName: "GetButton"
        width: 560
        video: true
        sound: ""
        text: Loc.Text("RewardedChest.Open")
        onClicked: offer.OnGetButtonClick()
    }
}
