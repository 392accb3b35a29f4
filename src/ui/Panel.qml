import QtQuick
import Delvewick.Ui

// A card raised on a popup's sheet or, when `sunken`, a well let into it.
Plate {
    color: sunken ? Style.well : Style.card
    outlineColor: Style.softOutline
    outline: 4
    radius: Style.radius
    lip: 8
}
