import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// Text. On a panel it is ink; `outlined`, it is white and reads over any art.
Lettering {
    size: Style.textBody
    color: outlined ? Style.white : Style.ink
    outlineColor: Style.outline
    rightToLeft: Loc.rightToLeft
}
