import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Opens the boosts, and glows while one runs.
IconButton {
    id: button

    required property BoostController controller

    objectName: "BoostButton"
    size: 140
    icon: "icons/flame"
    color: controller.anyActive ? Style.gold : Style.button
    text: Loc.Text("BoostPopup.Title")
    onClicked: Popups.Show("BoostPopup")

    Pulse { running: button.controller.anyActive }
}
