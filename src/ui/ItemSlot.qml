import QtQuick
import Delvewick.Ui

// The look of a place for one stack of items. It takes no touches.
Panel {
    id: slot

    property string sprite
    // Shown in the corner; 0 and 1 are not worth showing. Set `amountText` for anything else, such as "2/5".
    property int amount: 0
    property string amountText: amount > 1 ? amount : ""
    // A faint shape of what belongs here, shown while the slot is empty.
    property string placeholder
    // Small sprites in the two upper corners.
    property string mark
    property string secondMark
    property bool highlighted: false
    property bool ghost: false
    property alias greyed: picture.greyed
    property alias silhouette: picture.silhouette
    property real size: Style.slot
    readonly property alias picture: picture

    implicitWidth: size
    implicitHeight: size
    sunken: true
    radius: width * 0.2
    outlineColor: highlighted ? Style.amber : Style.softOutline
    outline: highlighted ? 9 : 4

    Picture {
        anchors.centerIn: parent
        size: slot.width * 0.62
        sprite: slot.sprite === "" ? slot.placeholder : ""
        silhouette: true
        silhouetteColor: Style.ink
        opacity: 0.2
    }

    Picture {
        id: picture

        anchors.centerIn: parent
        size: slot.width * 0.8
        sprite: slot.sprite
        silhouetteColor: Style.outline
        opacity: slot.ghost ? 0.4 : 1
    }

    Label {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 6 }
        maximumWidth: slot.width - Style.gap
        text: slot.amountText
        size: Math.max(Style.textSmall, slot.width * 0.24)
        outlined: true
    }

    Picture { x: -6; y: -6; size: slot.width * 0.36; sprite: slot.mark }
    Picture { x: slot.width - width + 6; y: -6; size: slot.width * 0.36; sprite: slot.secondMark }
}
