import QtQuick
import Delvewick.Ui
import Delvewick.Core

// A burst the size of a cell that plays once over a block and removes itself.
Burst {
    z: 50
    reach: width * 0.8
    chipSize: width * 0.13
    Component.onCompleted: play()

    AutoDestructVFX {}
}
