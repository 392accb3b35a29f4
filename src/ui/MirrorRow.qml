import QtQuick
import Delvewick.Engine

// A row in reading order: it starts on the right in a right-to-left language.
Stack {
    horizontal: true
    mirrored: Loc.rightToLeft
}
