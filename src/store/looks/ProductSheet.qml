pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Ui
import Delvewick.Store

// The sheet that most of the store's popups share: the product in the spotlight, what it holds, and a few words.
// Children follow below.
PopupFrame {
    id: sheet

    required property ProductPopup product
    // For a description with coloured amounts in it.
    property bool darkNote: false

    title: product.title
    closeButton.interactable: product.armed

    Showcase { sprite: sheet.product.icon; amount: sheet.product.amount; discount: sheet.product.discount }
    MirrorRow {
        visible: contents.count > 0
        spacing: Style.gapSmall

        Repeater {
            id: contents

            model: sheet.product.contents

            ItemSlot {
                required property var modelData

                size: 130
                sprite: modelData.icon
                amount: modelData.count
            }
        }
    }
    Label { width: sheet.contentWidth; visible: !sheet.darkNote && text !== ""; wrap: true; text: sheet.product.description }
    DarkNote { width: sheet.contentWidth; visible: sheet.darkNote; text: sheet.product.description }
}
