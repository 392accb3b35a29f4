import QtQuick
import Delvewick.Ui

// "Something waits here." It sits on the upper right corner of its parent.
Panel {
    property string text: "!"

    x: parent ? parent.width - width * 0.75 : 0
    y: -height * 0.25
    z: 1
    width: 52
    height: 52
    color: Style.coral
    outlineColor: Style.outline
    outline: 5
    radius: height / 2
    lip: 5

    Label { anchors.fill: parent; anchors.bottomMargin: 3; text: parent.text; size: 36; color: Style.white }
    Pulse { strength: 0.14 }
}
