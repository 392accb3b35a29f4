import QtQuick
import Delvewick.Ui
import Delvewick.Items

// Shows a slot and hands it the finger. It reaches a little beyond what it draws, so that no drop falls between two.
Item {
    id: view

    required property InventorySlot slot
    property real size: 152
    property alias placeholder: look.placeholder
    property alias highlighted: look.highlighted
    property bool dimmed: false
    readonly property bool empty: slot.itemImage === ""

    implicitWidth: size
    implicitHeight: size

    ItemSlot {
        id: look

        anchors.centerIn: parent
        size: view.size - Style.gapSmall
        sprite: view.empty ? view.slot.helperImage : view.slot.itemImage
        amountText: view.empty ? view.slot.helperAmountText : view.slot.stackText
        ghost: view.empty || view.dimmed
        mark: view.slot.contractGoal ? "icons/contract" : ""
        secondMark: view.slot.enchanted ? "icons/star" : ""
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        // A press that lifts nothing is left to the list, which scrolls.
        onPressed: mouse => mouse.accepted = view.slot.OnPointerDown((mouse.modifiers & Qt.ShiftModifier) !== 0)
        onReleased: view.slot.OnPointerUp()
        onCanceled: view.slot.OnPointerCancel()
    }

    NumberAnimation {
        id: bounce

        target: look.picture
        property: "scale"
        from: 1.4
        to: 1
        duration: Style.spring
        easing.type: Easing.OutBack
    }

    Connections {
        function onLanded() { bounce.restart(); }

        target: view.slot
    }
}
