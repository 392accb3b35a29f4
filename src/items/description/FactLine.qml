import QtQuick
import Delvewick.Ui

// A picture and a line of text about an item.
MirrorRow {
    property alias icon: picture.sprite
    property alias iconSize: picture.size
    property alias text: label.text
    property alias textSize: label.size

    spacing: Style.gapSmall
    stretch: label

    Picture { id: picture; size: 60 }
    Label { id: label; align: Label.Start }
}
