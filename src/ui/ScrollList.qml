import QtQuick
import Delvewick.Ui

// A vertical list of a model's rows, each `rowWidth` wide. Only the rows in view exist.
ListView {
    id: list

    readonly property alias bar: thumb
    readonly property real rowWidth: width - thumb.width

    implicitWidth: 800
    implicitHeight: 600
    clip: true
    spacing: Style.gapSmall
    maximumFlickVelocity: 6000
    flickDeceleration: 4000

    ScrollThumb { id: thumb; list: list }
}
