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

        // The book at the start of the line lends its light to the piece at the end of it.
        MirrorRow {
            id: flow

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 120

            Item {
                width: book.width
                height: book.height

                Rays { anchors.centerIn: book; visible: table.bookLight; size: 520; color: Style.violet }
                Picture {
                    anchors.centerIn: book
                    visible: manager.tableActive || table.canEnchant
                    sprite: "field/glow"
                    size: 460
                }

                Picture {
                    id: book

                    objectName: "EnchantingBook"
                    sprite: "icons/enchanting"
                    size: 340

                    Pulse { running: manager.tableActive; strength: 0.06; period: 700 }
                }
            }

            SlotView {
                id: place

                objectName: "EnchantSlot"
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
        }

        EffectPlate {
            anchors { top: flow.bottom; bottom: buttons.top; topMargin: Style.gap; bottomMargin: Style.gap }
            width: parent.width
            title: table.enchantmentTitle
            titleColor: table.done ? Style.emerald : Style.gold
            description: table.enchantmentDescription
            hint: Loc.Text("Enchanting.Hint")

            // The tick stands in the corner where the title's line starts.
            MirrorRow {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gap }
                stretch: rest

                Picture { visible: table.done; sprite: "icons/check"; size: 72 }
                Item { id: rest }
            }
        }

        MirrorRow {
            id: buttons

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 0
            stretch: between

            Panel {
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

            Item { id: between }

            GameButton {
                id: enchantButton

                objectName: "EnchantButton"
                width: 490
                icon: "icons/star"
                sound: "reward"
                text: Loc.Text("Enchanting.Enchant")
                interactable: table.canEnchant
                onClicked: table.Enchant()
            }
        }
    }
}
