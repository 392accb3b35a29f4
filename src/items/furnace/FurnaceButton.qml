import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// Opens the furnace, and burns while a melt is under way.
StationButton {
    id: station

    required property MeltingMenuGrid furnace

    item: "OvenButton"
    icon: "icons/furnace"
    improvedIcon: "icons/furnace_premium"
    text: Loc.Text("OvenPopup.Title")
    alert: furnace.alert
    onClicked: Popups.Show("OvenPopup")

    Picture {
        objectName: "OvenFlame"
        x: -8
        y: -12
        visible: station.furnace.working
        sprite: "icons/flame"
        size: 76

        Pulse { strength: 0.16; period: 700 }
    }
}
