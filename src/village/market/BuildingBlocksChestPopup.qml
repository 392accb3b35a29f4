import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Village

PopupFrame {
    objectName: "BuildingBlocksChestPopup"
    title: Loc.Text("Village.BricksChest")
    closable: false

    BuildingBlocksChestController { id: chest; rouletteController: reel.roulette }

    Picture { size: 300; sprite: chest.ready ? "chests/blocks_open" : "chests/blocks" }
    RouletteReel { id: reel; prizes: "Roulettes/BuildingBlocksChest" }
    GameButton {
        objectName: "GetButton"
        width: 480
        color: Style.emerald
        interactable: chest.ready
        text: chest.getButtonText
        sound: ""
        onClicked: chest.OnPrizeTake()
    }
}
