pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui
import Delvewick.Items

// The scrolling part of an item's description: its picture, name and stats, then a card for each further fact.
ScrollView {
    id: view

    required property ItemDescriptionController facts

    spacing: Style.gapSmall
    onVisibleChanged: contentY = 0

    ItemSlot { objectName: "Amount"; size: 270; sprite: view.facts.icon; amountText: view.facts.amount }

    Panel {
        width: view.rowWidth
        height: 100
        color: Style.white

        Label {
            objectName: "ItemName"
            anchors { fill: parent; margins: Style.gapSmall }
            text: view.facts.name
            size: Style.textTitle
            color: view.facts.nameColor
        }
    }

    EffectPlate {
        width: view.rowWidth
        height: 270
        visible: view.facts.potion
        description: view.facts.effectDescription
    }

    Stack {
        width: view.rowWidth - 2 * Style.gap
        visible: !view.facts.potion
        spacing: Style.gapSmall

        Repeater {
            model: view.facts.stats

            FactLine {
                required property var modelData

                objectName: modelData.name
                width: view.rowWidth - 2 * Style.gap
                icon: modelData.icon
                text: modelData.text
            }
        }
        FactLine {
            objectName: "sellStat"
            width: parent.width
            visible: view.facts.canSell
            icon: "icons/coin"
            text: view.facts.sellStat
        }
    }

    Repeater {
        model: view.facts.infoBlocks

        Panel {
            id: info

            required property var modelData

            objectName: modelData.name
            width: view.rowWidth
            height: 180

            MirrorRow {
                anchors { fill: parent; margins: Style.gap }
                stretch: words

                Picture { sprite: info.modelData.icon; size: 110 }
                Label { id: words; align: Label.Start; wrap: true; text: info.modelData.text }
            }
        }
    }

    Repeater {
        model: view.facts.craftBlocks

        Panel {
            id: craft

            required property var modelData

            objectName: modelData.name
            width: view.rowWidth
            height: uses.height + 2 * Style.gap + lip

            Stack {
                id: uses

                x: Style.gap
                y: Style.gap
                width: parent.width - 2 * x
                spacing: 4

                FactLine { width: uses.width; icon: craft.modelData.icon; iconSize: 76; text: craft.modelData.title }
                Repeater {
                    model: craft.modelData.rows

                    FactLine {
                        required property var modelData

                        width: uses.width - 2 * Style.margin
                        icon: modelData.icon
                        text: modelData.text
                        textSize: Style.textSmall
                    }
                }
            }
        }
    }
}
