import QtQuick
import Delvewick.Core

BuildingNoticeFrame {
    readonly property alias informational: informational

    objectName: "InformationalPopup"
    notice: informational
    heading: informational.bonusText
    words: informational.descriptionText

    InformationalPopup { id: informational }
}
