import QtQuick
import Delvewick.Ui
import Delvewick.Core

// What lives from launch to quit, above every scene and popup.
Item {
    anchors.fill: parent

    SfxButton {}
    MusicButton {}
    ScrSafeAreaDetection {}
    ToastLayer {}
    FpsLabel {}
}
