pragma Singleton
import QtQuick

// Every colour, size and radius of the game: the quarry by day, or by night when `dark` is set.
QtObject {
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

    // Surfaces: a popup's sheet, a card raised on it, a well sunk into it, an icon button, and a plate laid over art.
    // A popup dims what is behind it, and one that fills the screen all but hides it.
    readonly property color panel: dark ? "#373D5E" : parchment
    readonly property color card: dark ? "#4A5179" : "#FFF8E7"
    readonly property color well: dark ? "#272C46" : "#E4CCA0"
    readonly property color button: dark ? card : panel
    readonly property color shade: "#D91E2235"
    readonly property color dimmer: "#B8141222"
    readonly property color curtain: "#F2141222"
    readonly property color outline: dark ? "#1B1528" : plum
    readonly property color softOutline: dark ? "#1E2235" : "#C2A377"
    // The daylit ground behind a figure being dressed, the groove that a bar fills, and the workbench's board.
    readonly property color paleSky: Qt.lighter(sky, 1.35)
    readonly property color backdrop: dark ? slate : paleSky
    readonly property color groove: dark ? slate : "#5B4868"
    readonly property color board: Qt.darker(amber, 1.45)

    // Text on those surfaces.
    readonly property color ink: dark ? parchment : plum
    readonly property color softInk: dark ? "#CFC9DF" : "#66506B"
    readonly property color goodInk: dark ? "#6CE8B4" : "#0B6844"
    readonly property color badInk: dark ? "#FFB3AB" : "#A82A22"
    // What is finished and needs nothing more, a shade deeper than good news by day.
    readonly property color doneInk: dark ? goodInk : Qt.rgba(0.152, 0.36, 0.145, 1)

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
