import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Village

// The way into the village, marked while a crop is waiting there.
Item {
    readonly property alias button: button
    property alias size: button.size

    objectName: "VillageButton"
    width: button.width
    height: size

    ShowVillage { id: entry }
    VillageAlertsController { id: crops }

    IconButton {
        id: button

        objectName: "VillageButtonImage"
        icon: "icons/village"
        text: Loc.Text("Village.Title")
        alert: crops.alert
        onClicked: entry.Show()
    }
}
