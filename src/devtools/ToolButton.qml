import QtQuick
import Delvewick.Ui

// One action of a ToolCard, half as wide as it unless told otherwise.
GameButton {
    width: Math.floor((parent.width - Style.gapSmall) / 2)
    height: Style.touch
    color: Style.sky
    textSize: Style.textBody
}
