import QtQuick
import Delvewick.Ui
import Delvewick.Core

// The way into the developer tools, centred on its parent's origin. The tools speak English only, so that none of
// their words end up among the game's texts.
IconButton {
    objectName: "DeveloperButton"
    anchors.centerIn: parent
    size: 84
    round: true
    color: Style.amber
    icon: "icons/wrench"
    onClicked: opener.Open()

    OpenPopup { id: opener; popupName: "DeveloperMenu"; onlyDevMode: true }
}
