pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field
import Delvewick.Store

PopupFrame {
    id: popup

    readonly property alias shop: shop
    readonly property alias bar: rungs.bar

    objectName: "BlockShopPopup"
    title: Loc.Text("StorePopup.Title")
    accent: Style.amber
    tall: true
    stretch: rungs
    onShown: {
        rungs.bar.value = 1;
        shop.ShowStore();
    }
    onHidden: shop.OnClose()

    StorePanel { id: shop; coalGiftSprite: "icons/flame"; defaultGiftSprite: "icons/gift"; defaultImage: "icons/question" }

    Counter {
        parent: popup.panel
        x: Loc.rightToLeft ? popup.panelWidth - width - Style.gapSmall : Style.gapSmall
        y: -Style.margin + Style.gapSmall
        width: 270
        icon: "icons/coin"
        text: coins.text

        CoinsCounter { id: coins }
    }

    Panel {
        width: popup.contentWidth
        height: 230
        color: Style.violet
        outlineColor: Style.outline
        outline: Style.stroke
        lip: 12

        MirrorRow {
            anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: Style.gapSmall }
            stretch: gift

            Picture {
                sprite: shop.rewardBlockImage
                size: 170

                Pulse { running: shop.giftUnlocked }
                Picture { x: parent.width - width + Style.gap; y: parent.height - height; sprite: shop.rewardGift; size: 84 }
            }
            Label { id: gift; objectName: "GiftName"; text: shop.rewardBlockText; size: Style.textLarge; outlined: true }
            GameButton {
                objectName: "GiftButton"
                width: 370
                interactable: shop.giftUnlocked
                video: shop.giftUnlocked
                icon: "icons/lock"
                text: Loc.Text("StorePopup.GetGiftButton")
                onClicked: shop.OnWatchAdsClick()
            }
        }
    }
    // Its rows are dealt over the first frames, as the task list's are, and kept while it is away: it opens again with
    // them at once, unless it was left scrolled down, since it comes back at its top, whose rows went as it scrolled.
    ScrollList {
        id: rungs

        width: popup.contentWidth
        model: shop.previews
        cacheBuffer: 0
        displayMarginEnd: (dealer.kept - 1) * height
        delegate: BlockShopRow { width: rungs.rowWidth }
        onVisibleChanged: if (!visible && !atYBeginning) dealer.letGo()

        Dealer { id: dealer; visible: kept < 1 }
    }
}
