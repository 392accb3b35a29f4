import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The rewarded chest's reel. There is no way out before it stops.
PopupFrame {
    objectName: "RewardedChestRoulettePopup"
    title: Loc.Text("RewardedChest.Title")
    accent: Style.sky
    closable: false

    RewardedChestRoulette { id: spin; rouletteController: reel.roulette }

    Picture { size: 260; sprite: "chests/rewarded_open" }
    RouletteReel { id: reel }
    Label { height: 70; text: spin.prizeName; size: Style.textLarge }

    GameButton {
        objectName: "GetButton"
        width: 560
        color: Style.emerald
        sound: ""
        interactable: spin.stopped
        text: Loc.Text(spin.stopped ? "MysteryChest.GrabItem" : "MysteryChest.Waiting")
        onClicked: spin.OnPrizeTake()
    }
}
