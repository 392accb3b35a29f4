import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// After a kill: take the reward, or double it for a video.
PopupFrame {
    id: popup

    readonly property alias offer: offer
    readonly property var reward: offer.reward
    readonly property real choiceWidth: (contentWidth - Style.gap) / 2

    objectName: "MonsterRewardPopup"
    title: Loc.Text("MonsterReward.Title")
    accent: Style.coral
    panelWidth: 1000
    closable: false
    onShown: confetti.play()

    MonsterRewardOffer { id: offer }

    Item {
        width: 340
        height: 340

        Rays { anchors.centerIn: parent; size: 380 }
        Picture { anchors.centerIn: parent; size: 240; sprite: "icons/crown" }
        Burst { id: confetti; anchors.centerIn: parent; count: 20; reach: 460; duration: 900 }
    }

    Counter { width: 260; icon: "icons/experience"; text: TextUtils.GetSignedValue("+", popup.reward.exp ?? 0) }

    MirrorRow {
        MonsterRewardChoice {
            objectName: "UsualReward"
            width: popup.choiceWidth
            choice: popup.reward.usual

            GameButton {
                objectName: "TakeButton"
                width: parent.width
                color: Style.emerald
                text: Loc.Text("MysteryChest.GrabItem")
                onClicked: {
                    offer.OnRewardGet();
                    Ads.ShowInterstitial("BossWin");
                }
            }
        }

        MonsterRewardChoice {
            objectName: "UpgradedReward"
            width: popup.choiceWidth
            outlineColor: Style.amber
            outline: 9
            choice: popup.reward.upgraded

            GameButton {
                objectName: "DoubleButton"
                width: parent.width
                video: true
                text: Loc.Text("MonsterReward.Double")
                onClicked: offer.OnRewardUpgrade()
            }
        }
    }
}
