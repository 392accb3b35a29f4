pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// A whole number entered by one finger: minus and plus step it, and a tap on the number opens a keypad.
Item {
    id: input

    property real value: 0
    property real from: 0
    property real to: 999999999999999
    property real step: 1
    readonly property string text: value.toFixed(0)
    property bool typing: false

    signal edited(real value)

    function enter(number: real) {
        value = Math.max(from, Math.min(to, number));
        edited(value);
        typing = false;
    }

    implicitWidth: 520
    implicitHeight: Style.touch
    onVisibleChanged: typing = false
    onTypingChanged: maker.model = 1

    Stack {
        anchors.fill: parent
        horizontal: true
        spacing: Style.gapSmall
        stretch: field

        IconButton {
            objectName: input.objectName + "Minus"
            icon: "icons/minus"
            color: Style.sky
            interactable: input.value > input.from
            onClicked: input.enter(input.value - input.step)
        }
        SinkingButton {
            id: field

            objectName: input.objectName + "Field"
            height: input.height
            onClicked: input.typing = true

            Panel { anchors.fill: parent; sunken: true }
            Label { anchors { fill: parent; margins: Style.gapSmall } text: input.text; size: Style.textLarge }
        }
        IconButton {
            objectName: input.objectName + "Plus"
            icon: "icons/plus"
            color: Style.sky
            interactable: input.value < input.to
            onClicked: input.enter(input.value + input.step)
        }
    }

    // The flyout is made at its first use.
    Repeater {
        id: maker

        Flyout {
            id: keypad

            property string digits

            owner: input
            visible: input.typing
            onDismissed: input.typing = false
            onVisibleChanged: digits = ""

            Label { width: keypad.contentWidth; text: keypad.digits || input.text; size: Style.textHuge }
            Grid {
                columns: 3
                spacing: Style.gapSmall

                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

                    GameButton {
                        required property string modelData

                        objectName: "Key_" + modelData
                        width: 232
                        color: Style.sky
                        text: modelData
                        onClicked: keypad.digits = (keypad.digits + modelData).slice(0, 15)
                    }
                }
                GameButton {
                    objectName: "Key_Erase"
                    width: 232
                    color: Style.coral
                    icon: "icons/arrow_left"
                    onClicked: keypad.digits = keypad.digits.slice(0, -1)
                }
                GameButton {
                    objectName: "Key_Done"
                    width: 232
                    color: Style.emerald
                    icon: "icons/check"
                    onClicked: input.enter(Number(keypad.digits || input.text))
                }
            }
        }
    }
}
