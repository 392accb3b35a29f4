import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A grid that fills each row in reading order.
Grid {
    spacing: Style.gapSmall
    layoutDirection: Loc.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
}
