import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// One goal of the simple slot, on a line of its own.
MirrorRow {
    id: viewer

    required property var goal

    height: 70
    spacing: Style.gapSmall
    stretch: name

    Picture { sprite: viewer.goal.icon; size: 66 }
    Label {
        id: name

        align: Label.Start
        size: Style.textSmall
        text: Loc.Text(viewer.goal.bring ? "Contract.Bring" : "Contract.Defeat", [viewer.goal.name])
    }
    Label { objectName: "Counter"; text: viewer.goal.counter; color: viewer.goal.done ? Style.goodInk : Style.ink }
    Picture { objectName: "Checker"; sprite: "icons/check"; size: 52; opacity: viewer.goal.done ? 1 : 0 }
}
