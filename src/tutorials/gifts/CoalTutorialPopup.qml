import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Tutorials

// The guide's gift for reaching coal.
PopupFrame {
    id: frame

    objectName: "CoalTutorialPopup"
    title: Loc.Text("Tutorial.Gift")
    accent: Style.amber
    closable: false
    onShown: Sound.Play("gift_got")

    CoalGift { id: gift; popup: frame; rewardItem: "Items/stone_sword" }

    MirrorRow {
        Picture { sprite: "characters/guide"; size: 220; mirrored: Loc.rightToLeft }
        Label { width: 580; wrap: true; text: Loc.Text("Tutorial.CoalGift") }
    }

    Prize { size: 520; sprite: gift.itemImage; text: gift.itemName }
    GameButton { objectName: "RewardButton"; width: 480; text: Loc.Text("Tutorial.Take"); onClicked: gift.OnClose() }
}
