import QtQuick
import Delvewick.Ui

// The round handle of a toggle or a slider.
Panel {
    width: 88
    height: 88
    color: Style.parchment
    outlineColor: Style.outline
    outline: Style.stroke
    radius: height / 2
    lip: 10
    glossy: true
}
