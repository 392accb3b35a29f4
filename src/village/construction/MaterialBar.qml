import QtQuick
import Delvewick.Ui

// How much of one material has gone into a building.
MirrorRow {
    property alias icon: picture.sprite
    property alias value: bar.value
    property alias text: bar.text

    stretch: bar
    spacing: Style.gapSmall

    Picture { id: picture; size: 96 }
    ProgressBar { id: bar; height: 72; color: Style.amber }
}
