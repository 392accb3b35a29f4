import QtQuick
import Delvewick.Ui
import Delvewick.Core

// A row of StripTabs. Hand `group` to C++ as a TabGroup.
MirrorRow {
    readonly property alias group: group
    property alias objectsToSwap: group.objectsToSwap

    spacing: Style.gapSmall
    transform: Translate { y: group.topPadding }

    TabGroup { id: group }
}
