pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A page to read: one card for each topic.
PopupFrame {
    id: page

    // Each has an `icon` and the `key` of its heading; its words are under that key with "Text" added.
    required property var topics

    accent: Style.sky
    panelWidth: 1000
    spacing: Style.gapSmall

    Repeater {
        model: page.topics

        Panel {
            id: card

            required property var modelData

            width: page.contentWidth
            height: row.height + 2 * Style.gapSmall + lip

            MirrorRow {
                id: row

                x: Style.gap
                y: Style.gapSmall
                width: card.width - 2 * x
                stretch: lines

                Picture { sprite: "icons/" + card.modelData.icon; size: 130 }
                Stack {
                    id: lines

                    spacing: 0

                    Label { width: lines.width; align: Label.Start; text: Loc.Text(card.modelData.key) }
                    Label {
                        width: lines.width
                        align: Label.Start
                        wrap: true
                        size: Style.textSmall
                        color: Style.softInk
                        text: Loc.Text(card.modelData.key + "Text")
                    }
                }
            }
        }
    }
}
