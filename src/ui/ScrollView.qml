import QtQuick
import Delvewick.Ui

// Scrolls a stack of children, at most `rowWidth` wide, that all exist whether in view or not.
Flickable {
    id: view

    readonly property alias bar: thumb
    readonly property real rowWidth: width - thumb.width
    property alias spacing: body.spacing
    default property alias content: body.guests

    implicitWidth: 800
    implicitHeight: 600
    contentHeight: body.height + 2 * body.y
    clip: true
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 6000
    flickDeceleration: 4000

    flickableData: [
        Stack { id: body; y: Style.gapSmall; width: view.rowWidth },
        ScrollThumb { id: thumb; list: view }
    ]
}
