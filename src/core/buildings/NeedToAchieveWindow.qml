import QtQuick
import Delvewick.Engine
import Delvewick.Core

BuildingNoticeFrame {
    readonly property alias needToAchieve: needToAchieve

    objectName: "NeedToAchievePopup"
    notice: needToAchieve
    heading: needToAchieve.blockText
    words: Loc.Text("Village.ReachThisBlock")
    pictureSize: 320

    NeedToAchievePopup { id: needToAchieve }
}
