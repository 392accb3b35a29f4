import QtQuick
import Delvewick.Ui

// A round button that floats beside a building.
IconButton {
    round: true
    color: Style.white
    greyed: false
}
