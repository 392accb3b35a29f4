import QtQuick
import Delvewick.Ui

// A dark plate that names and describes a potion or an enchantment, or gives a hint while there is none.
Panel {
    id: plate

    property string title
    property string description
    property string hint
    property color titleColor: Style.gold
    readonly property bool lit: title !== "" || description !== ""

    sunken: true
    color: lit ? Style.plum : Style.well

    Stack {
        anchors.centerIn: parent
        width: parent.width - 2 * Style.gap
        spacing: 0

        Label {
            objectName: "EffectTitle"
            width: parent.width
            visible: plate.title !== ""
            text: plate.title
            size: Style.textLarge
            color: plate.titleColor
        }
        Label {
            objectName: "EffectText"
            width: parent.width
            wrap: true
            text: plate.lit ? plate.description : plate.hint
            color: plate.lit ? Style.parchment : Style.softInk
        }
    }
}
