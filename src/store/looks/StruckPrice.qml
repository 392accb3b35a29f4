import QtQuick
import Delvewick.Ui

// What it used to cost.
Label {
    objectName: "OldPrice"
    visible: text !== ""
    size: Style.textLarge
    color: outlined ? Style.white : Style.softInk

    Plate {
        anchors.centerIn: parent
        width: parent.width + Style.gapSmall
        height: Style.stroke
        rotation: -10
        color: Style.coral
    }
}
