import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: offer
    title: Loc.Text("UpBooster.Title")
    accent: Style.sky
    hidesOnClose: false
    onCloseClicked: offer.OnCloseClick()

    BoosterOfferContent { id: offer }

    GameButton {
        objectName: "RewardButton"
        width: 520
        video: true
        interactable: offer.armed
        text: offer.rewardButtonText
        onClicked: offer.OnRewardClick()
    }
}
