import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The guide and what she says. Where the screen has no room for her, she steps out of her bubble and leaves it lower:
// her words then take its whole width, a size smaller.
Panel {
    id: bubble

    property string text
    property bool next: false
    property bool compact: false
    readonly property alias button: button
    // Its height either way, whichever it is.
    readonly property real fullHeight: Math.max(guide.size, said.height + nextRoom) + 2 * Style.gap + lip
    readonly property real compactHeight: saidShort.height + nextRoom + 2 * Style.gap + lip
    readonly property real nextRoom: next ? button.height + content.spacing : 0

    objectName: "Message"
    width: 1000
    height: compact ? compactHeight : fullHeight
    visible: text !== ""
    color: Style.panel
    outlineColor: Style.speechOutline
    outline: 8
    radius: Style.radiusLarge
    lip: 16
    onTextChanged: if (text !== "") pop.restart()

    // Measure the words for the other look too, unseen.
    Label {
        id: said

        width: 710
        opacity: 0
        wrap: true
        size: Style.textLarge
        text: bubble.text
    }
    Label {
        id: saidShort

        width: bubble.width - 2 * Style.gap
        opacity: 0
        wrap: true
        size: Style.textBody
        text: bubble.text
    }

    MirrorRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.gap

        Picture {
            id: guide

            visible: !bubble.compact
            sprite: "characters/guide"
            size: 200
            mirrored: Loc.rightToLeft
        }

        Stack {
            id: content

            Label {
                objectName: "MessageText"
                width: bubble.compact ? saidShort.width : said.width
                wrap: true
                size: bubble.compact ? Style.textBody : Style.textLarge
                text: bubble.text
            }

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
