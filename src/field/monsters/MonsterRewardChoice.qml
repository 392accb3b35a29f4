import QtQuick
import Delvewick.Ui

// One of the two rewards of a kill. Its child is the button that chooses it.
Panel {
    id: card

    // With `coins` and `prizes`; nothing before the first kill.
    required property var choice
    default property alias button: parts.guests

    height: parts.height + 2 * Style.gap + lip

    data: Stack {
        id: parts

        x: Style.gap
        y: Style.gap
        width: card.width - 2 * x

        Counter { objectName: "Coins"; width: 330; height: 96; icon: "icons/coin"; text: card.choice?.coins ?? "" }

        MirrorRow {
            spacing: Style.gapSmall

            Repeater {
                model: card.choice?.prizes

                ItemSlot {
                    required property var modelData

                    size: 180
                    sprite: modelData.sprite
                    amountText: modelData.count
                    mark: modelData.wanted ? "icons/contract" : ""
                }
            }
        }
    }
}
