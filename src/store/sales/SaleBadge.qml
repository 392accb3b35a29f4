import QtQuick
import Delvewick.Ui
import Delvewick.Store

// The running sale in the corner of the main screen.
SinkingButton {
    id: badge

    required property SaleController sales

    objectName: "SaleBadge"
    width: 470
    height: 140

    Panel {
        anchors.fill: parent
        color: Style.violet
        outlineColor: Style.outline
        outline: Style.stroke
        lip: 12
        glossy: true
    }
    MirrorRow {
        anchors { fill: parent; leftMargin: Style.gapSmall; rightMargin: Style.gapSmall; bottomMargin: Style.gapSmall }
        spacing: 0
        stretch: words

        Picture {
            sprite: badge.sales.msIcon
            size: 132

            Picture { x: -Style.gapSmall; y: -Style.gapSmall; sprite: "icons/sale"; size: 64 }
        }
        Stack {
            id: words

            spacing: -4

            Label { maximumWidth: words.width - Style.gapSmall; text: badge.sales.msName; size: Style.textSmall; outlined: true }
            Label { objectName: "Timer"; text: badge.sales.msTimer; color: Style.gold; outlined: true }
        }
    }
}
