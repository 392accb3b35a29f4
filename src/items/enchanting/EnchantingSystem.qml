import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// The enchanting table and its popup.
Item {
    EnchantingMenu { id: table; itemSlot: place.slot as EnchantingItemSlot }
    EnchantingManager { id: manager; popup: popup; chestParent: popup.chestParent }

    ChestFrame {
        id: popup

        objectName: "EnchantmentTablePopup"
        title: Loc.Text("Item.EnchantmentTableButton.Name")
        workspaceHeight: 730

        Rays { anchors.centerIn: book; visible: table.bookLight; size: 520; color: Style.violet }
        Picture {
            anchors.centerIn: book
            visible: manager.tableActive || table.canEnchant
            sprite: "field/glow"
            size: 460
        }

        Picture {
            id: book

            x: 120
            sprite: "icons/enchanting"
            size: 340

            Pulse { running: manager.tableActive; strength: 0.06; period: 700 }
        }

        SlotView {
            id: place

            objectName: "EnchantSlot"
            x: 580
            y: 50
            size: 250
            placeholder: "icons/slot_weapon"
            highlighted: manager.tableActive || table.bookLight
            slot: EnchantingItemSlot {}

            Burst {
                readonly property bool lit: table.bookLight

                anchors.fill: parent
                sprite: "field/star"
                reach: 300
                onLitChanged: if (lit) play()
            }
        }

        EffectPlate {
            anchors { top: book.bottom; bottom: enchantButton.top; topMargin: Style.gap; bottomMargin: Style.gap }
            width: parent.width
            title: table.enchantmentTitle
            titleColor: table.done ? Style.emerald : Style.gold
            description: table.enchantmentDescription
            hint: Loc.Text("Enchanting.Hint")

            Picture { x: Style.gap; y: Style.gap; visible: table.done; sprite: "icons/check"; size: 72 }
        }

        Panel {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 440
            height: enchantButton.height

            MirrorRow {
                anchors.centerIn: parent
                spacing: Style.gapSmall

                Picture { sprite: "icons/experience"; size: 80; greyed: !table.enoughLevels }
                Label { text: Loc.Text("ItemsPopup.Level") }
                Label {
                    objectName: "LevelText"
                    text: table.currentLevel + table.costLevelText
                    size: Style.textLarge
                    color: table.enoughLevels ? Style.goodInk : Style.badInk
                }
            }
        }

        GameButton {
            id: enchantButton

            objectName: "EnchantButton"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 490
            icon: "icons/star"
            sound: "reward"
            text: Loc.Text("Enchanting.Enchant")
            interactable: table.canEnchant
            onClicked: table.Enchant()
        }
    }
}
