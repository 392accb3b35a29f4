pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

// The crossbow, and the odds of every prize.
PopupFrame {
    id: popup

    readonly property alias chest: chest

    title: chest.title
    accent: Style.emerald

    ArcheryChestContent { id: chest }

    Panel {
        width: popup.contentWidth
        height: 380
        sunken: true
        color: Style.slate
        outlineColor: Style.amber
        outline: 8

        MirrorRow {
            anchors { fill: parent; margins: Style.gap }
            stretch: figures

            Showcase { width: 320; size: 240; sprite: chest.crossbowImage; amount: chest.crossbowChance }
            Stack {
                id: figures

                spacing: Style.gapSmall

                Label { maximumWidth: figures.width; text: Loc.Text("Offers.MainPrize"); size: Style.textTitle; color: Style.gold }
                Label { maximumWidth: figures.width; text: chest.damageStat; color: Style.white }
                Label { maximumWidth: figures.width; text: chest.critDamageStat; color: Style.white }
                Label { maximumWidth: figures.width; text: chest.critChanceStat; color: Style.white }
            }
        }
    }
    MirrorGrid {
        columns: 4
        spacing: Style.gap

        Repeater {
            model: chest.prizes

            Stack {
                id: prize

                required property var modelData

                spacing: 0

                ItemSlot { size: 176; sprite: prize.modelData.prizeImage; amount: prize.modelData.prizeCount }
                Label { text: prize.modelData.prizeChance; color: prize.modelData.color; outlined: true }
            }
        }
    }
}
