pragma Singleton
import QtQuick
import Delvewick.Ui

// Every colour, size and radius of the game: the quarry by day, or by night.
QtObject {
    // Set with the theme, for the pictures that differ between day and night.
    property bool dark: false

    readonly property color slate: "#1E2235"
    readonly property color plum: "#3A2A4A"
    readonly property color parchment: "#F6E7C8"
    readonly property color amber: "#FFB03B"
    readonly property color emerald: "#2FCB8B"
    readonly property color coral: "#FF6B5E"
    readonly property color sky: "#5AC8FA"
    readonly property color violet: "#9B7BE0"
    readonly property color gold: "#FFD95E"
    readonly property color stone: "#A59EB2"
    readonly property color white: "#FFFDF7"

    // What differs between day and night comes from the current theme. Its label colours are, in this order, softInk
    // goodInk badInk doneInk; its sprite colours panel card button outline softOutline groove glow greyedButton
    // speechOutline cloud silhouette.

    // Surfaces: a popup's sheet, a card raised on it, a well sunk into it, an icon button, and a plate laid over art.
    // A popup dims what is behind it, and one that fills the screen all but hides it.
    readonly property color panel: Theme.spriteColors[0]
    readonly property color card: Theme.spriteColors[1]
    readonly property color well: Theme.emptyColor
    readonly property color button: Theme.spriteColors[2]
    readonly property color shade: "#D91E2235"
    readonly property color dimmer: "#B8141222"
    readonly property color curtain: "#F2141222"
    readonly property color outline: Theme.spriteColors[3]
    readonly property color softOutline: Theme.spriteColors[4]
    // The daylit ground behind a figure being dressed, the groove that a bar fills, and the workbench's board.
    readonly property color paleSky: Qt.lighter(sky, 1.35)
    readonly property color backdrop: Theme.background
    readonly property color groove: Theme.spriteColors[5]
    readonly property color board: Qt.darker(amber, 1.45)
    // The board beneath the field's cells, the light behind a prize, an icon button that cannot be pressed, the
    // outline of the guide's speech, a cloud over a building site, and the shape of what is still to be found.
    readonly property color field: Theme.fieldColor
    readonly property color glow: Theme.spriteColors[6]
    readonly property color greyedButton: Theme.spriteColors[7]
    readonly property color speechOutline: Theme.spriteColors[8]
    readonly property color cloud: Theme.spriteColors[9]
    readonly property color silhouette: Theme.spriteColors[10]

    // Text on those surfaces.
    readonly property color ink: Theme.text
    readonly property color softInk: Theme.labelColors[0]
    readonly property color goodInk: Theme.labelColors[1]
    readonly property color badInk: Theme.labelColors[2]
    // What is finished and needs nothing more, a shade deeper than good news by day.
    readonly property color doneInk: Theme.labelColors[3]

    readonly property int textSmall: 34
    readonly property int textBody: 40
    readonly property int textLarge: 48
    readonly property int textTitle: 58
    readonly property int textHuge: 84

    readonly property int touch: 120
    readonly property int slot: 156
    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int margin: 44
    readonly property int radiusSmall: 20
    readonly property int radius: 34
    readonly property int radiusLarge: 56
    readonly property int stroke: 6

    // Milliseconds.
    readonly property int quick: 120
    readonly property int spring: 280
}
