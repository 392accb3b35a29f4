pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// All of the complex slot's goals of one kind, four to a line, with one tick for the lot.
MirrorRow {
    id: viewer

    required property var goals
    required property string caption
    readonly property int cellsPerRow: 4

    // A cell is as wide as its counter needs.
    function cellWidth(counter: string): int {
        return counter.length > 5 ? 200 : counter.length > 3 ? 150 : 125;
    }

    visible: goals.length > 0
    spacing: Style.gapSmall
    stretch: rows

    Label { width: 120; align: Label.Start; size: Style.textSmall; color: Style.softInk; text: viewer.caption }

    Stack {
        id: rows

        // A third line has to squeeze in.
        spacing: viewer.goals.length > 2 * viewer.cellsPerRow ? -27 : 0

        Repeater {
            model: Math.ceil(viewer.goals.length / viewer.cellsPerRow)

            MirrorRow {
                id: line

                required property int index

                height: 80
                spacing: Style.gapSmall
                scale: Math.min(1, rows.width / Math.max(1, width))

                Repeater {
                    model: viewer.goals.slice(line.index * viewer.cellsPerRow, (line.index + 1) * viewer.cellsPerRow)

                    MirrorRow {
                        id: cell

                        required property var modelData

                        width: viewer.cellWidth(modelData.counter)
                        spacing: 2
                        stretch: counter

                        Picture { sprite: cell.modelData.icon; size: 68 }
                        Label {
                            id: counter

                            objectName: "Counter"
                            align: Label.Start
                            size: Style.textSmall
                            text: cell.modelData.counter
                            color: cell.modelData.done ? Style.goodInk : Style.ink
                        }
                    }
                }
            }
        }
    }

    Picture {
        objectName: "Checker"
        sprite: "icons/check"
        size: 52
        opacity: viewer.goals.every(goal => goal.done) ? 1 : 0
    }
}
