import QtQuick
import Delvewick.Ui
import Delvewick.Core

// Turns the whole kit to day or night with the player's theme.
Item {
    ThemeButton { onChanged: Style.dark = dark }
}
