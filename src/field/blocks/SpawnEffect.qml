import QtQuick
import Delvewick.Ui

// Dust under a landing block.
BlockEffect {
    count: 6
    colors: [Style.parchment, Style.stone]
}
