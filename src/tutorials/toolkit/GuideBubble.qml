import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The guide and what she says.
Panel {
    id: bubble

    property string text
    property bool next: false
    readonly property alias button: button

    objectName: "Message"
    width: 1000
    height: content.height + 2 * Style.gap + lip
    visible: text !== ""
    color: Style.panel
    outlineColor: Style.speechOutline
    outline: 8
    radius: Style.radiusLarge
    lip: 16
    onTextChanged: if (text !== "") pop.restart()

    MirrorRow {
        id: content

        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.gap

        Picture { sprite: "characters/guide"; size: 200; mirrored: Loc.rightToLeft }

        Stack {
            Label { objectName: "MessageText"; width: 710; wrap: true; size: Style.textLarge; text: bubble.text }

            GameButton {
                id: button

                objectName: "NextButton"
                width: 360
                visible: bubble.next
                color: Style.emerald
                text: Loc.Text("Tutorial.Next")

                Pulse { running: button.visible; strength: 0.04 }
            }
        }
    }

    NumberAnimation {
        id: pop

        target: bubble
        property: "scale"
        from: 0.85
        to: 1
        duration: Style.spring
        easing.type: Easing.OutBack
    }
}
