import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// A row in reading order: it starts on the right in a right-to-left language.
Stack {
    horizontal: true
    mirrored: Loc.rightToLeft
}
