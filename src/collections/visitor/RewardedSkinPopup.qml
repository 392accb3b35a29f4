import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// The visitor's offer: its skin for a video.
PopupFrame {
    id: popup

    required property RewardedSkinController offer

    objectName: "RewardedSkinPopup"
    title: offer.title
    panelWidth: 880

    SkinPortrait { width: popup.contentWidth; skin: popup.offer }

    GameButton {
        objectName: "WatchButton"
        video: true
        text: Loc.Text("SkinEvent.Get")
        onClicked: popup.offer.OnShowRewardClick()
    }
}
