import QtQuick
import Delvewick.Ui

// One tab of a strip. Who is `selected` is decided elsewhere.
SinkingButton {
    id: tab

    property string text
    property string icon
    property bool selected: false
    property bool alert: false

    implicitWidth: 220
    implicitHeight: icon !== "" && text !== "" ? 150 : Style.touch

    Panel {
        anchors.fill: parent
        anchors.topMargin: tab.selected ? 0 : 8
        color: tab.selected ? Style.amber : Style.well
        outlineColor: tab.selected ? Style.outline : Style.softOutline
        outline: tab.selected ? Style.stroke : 4
        lip: tab.selected ? 12 : 6
        glossy: tab.selected
    }

    Stack {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: tab.selected ? -6 : 1
        spacing: -2

        Picture { visible: sprite !== ""; sprite: tab.icon; size: 76 }
        Label {
            maximumWidth: tab.width - Style.gap
            text: tab.text
            size: tab.icon !== "" ? Style.textSmall : Style.textBody
            outlined: tab.selected
        }
    }

    AlertDot { visible: tab.alert }
}
