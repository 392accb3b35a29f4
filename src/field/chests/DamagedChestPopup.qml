import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Hands over the lent pickaxe and sword.
PopupFrame {
    id: popup

    objectName: "DamagedChestPopup"
    title: Loc.Text("DamagedChest.Title")

    DamagedChest { id: chest }

    ChestShowcase { chest: "chests/damaged" }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("DamagedChest.Description") }

    GameButton {
        objectName: "GetButton"
        width: 560
        color: Style.emerald
        sound: ""
        enabled: popup.open
        text: Loc.Text("MysteryChest.GrabItem")
        onClicked: chest.OnClick()
    }
}
