import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Tutorials

// The spoils of the first monster. Only its button closes it.
PopupFrame {
    id: popup

    objectName: "TutorialMonsterRewardPopup"
    title: Loc.Text("Tutorial.Victory")
    accent: Style.emerald
    closable: false

    TutorialMonsterRewardController { id: reward; rewardButton: take }

    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("Tutorial.Spoils") }

    MirrorRow {
        Prize { sprite: "icons/coin"; text: CounterText.Short(reward.coins) }
        Prize { sprite: reward.itemImage; text: reward.itemName }
    }

    GameButton { id: take; objectName: "RewardButton"; width: 480; sound: ""; text: Loc.Text("Tutorial.Take") }
}
