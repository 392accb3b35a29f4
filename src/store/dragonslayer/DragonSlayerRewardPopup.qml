import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

PopupFrame {
    id: popup

    title: Loc.Text("Dragonslayer.RewardTitle")
    accent: Style.coral
    closable: false
    onShown: Sound.Play("reward")

    DragonslayerRewardPopup { id: reward }

    Showcase { sprite: "chests/dragonslayer" }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Dragonslayer.Reward") }
    GameButton {
        objectName: "RewardButton"
        color: Style.emerald
        width: 460
        interactable: reward.armed
        text: Loc.Text("MysteryChest.GrabItem")
        onClicked: reward.OnRewardClick()
    }
}
