import QtQuick
import Delvewick.Ui
import Delvewick.Core

// What lives from launch to quit, above every scene and popup.
Item {
    anchors.fill: parent

    SaveManager {}
    AnalyticsInitializer {}
    SkyconfInitializer {}
    PeerlinkSDKInitializer {}
    SfxButton {}
    MusicButton {}
    ScrSafeAreaDetection {}
    ToastLayer {}
    AdCard {}
    SaveTroubleNotice {}
    FpsLabel {}
}
