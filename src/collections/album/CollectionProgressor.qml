import QtQuick
import Delvewick.Ui

// How much of one collection is found, and the star that lights when all of it is.
MirrorRow {
    id: progressor

    required property int current
    required property int total
    readonly property bool complete: current >= total

    height: 84
    spacing: Style.gapSmall
    stretch: progressImage

    ProgressBar {
        id: progressImage

        objectName: "CollectionProgress"
        value: progressor.current
        maximum: progressor.total
        text: progressor.current + "/" + progressor.total
    }

    Picture { objectName: "CheckerImage"; sprite: "icons/star"; size: 84; greyed: !progressor.complete }
}
