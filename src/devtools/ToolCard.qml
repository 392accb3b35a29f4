import QtQuick
import Delvewick.Ui

// A titled group of controls, which flow in rows `whole` or `half` wide.
Panel {
    id: card

    property string title
    default property alias controls: flow.data
    readonly property real whole: flow.width
    readonly property real half: Math.floor((flow.width - flow.spacing) / 2)

    height: flow.y + flow.height + Style.gap + lip

    data: [
        Label { id: heading; x: Style.gap; y: Style.gapSmall; text: card.title; color: Style.softInk },
        Flow {
            id: flow

            x: Style.gap
            y: heading.y + heading.height + Style.gapSmall
            width: card.width - 2 * x
            spacing: Style.gapSmall
        }
    ]
}
