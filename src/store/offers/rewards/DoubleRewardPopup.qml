import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

PopupFrame {
    id: popup

    title: Loc.Text("DoubleReward.Title")
    accent: Style.amber
    hidesOnClose: false
    onCloseClicked: offer.OnCloseClick()

    DoubleRewardContent { id: offer }

    MirrorRow {
        Showcase { width: 260; size: 190; sprite: "icons/coin"; amount: offer.usualRewardText }
        Picture { sprite: "icons/arrow_right"; size: 110; mirrored: Loc.rightToLeft }
        Showcase { width: 400; size: 320; sprite: "icons/income"; amount: offer.doubleRewardText }
    }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("DoubleReward.Description") }
    GameButton {
        objectName: "RewardButton"
        width: 520
        video: true
        text: Loc.Text("Offers.Double")
        onClicked: offer.OnDoubleRewardClick()
    }
}
