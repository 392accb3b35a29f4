import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// One thing that the refill window sells: upright as a card, or lying as a row. Its child is the button.
Panel {
    id: choice

    required property string sprite
    required property string text
    property bool upright: true
    default property alias button: parts.guests

    height: upright ? 620 : 250

    data: Stack {
        id: parts

        anchors { fill: parent; margins: Style.gap; bottomMargin: Style.gap + choice.lip }
        horizontal: !choice.upright
        mirrored: !choice.upright && Loc.rightToLeft
        stretch: caption

        Picture { size: choice.upright ? 240 : 170; sprite: choice.sprite }
        Label {
            id: caption

            width: parts.width
            height: parts.height
            wrap: true
            size: Style.textSmall
            text: choice.text
        }
    }
}
