import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Store

// The reel of a bought chest. Taking the prize is the only way out.
PopupFrame {
    id: sheet

    required property ChestRoulette chest
    readonly property alias roulette: reel.roulette

    title: chest.title
    closable: false

    Picture { sprite: sheet.chest.icon; size: 260 }
    RouletteReel { id: reel }
    Label { objectName: "PrizeName"; width: sheet.contentWidth; height: 70; text: sheet.chest.description; size: Style.textLarge }
    GameButton {
        objectName: "GetButton"
        width: 460
        color: Style.emerald
        interactable: sheet.chest.prizeReady
        text: Loc.Text(interactable ? "MysteryChest.GrabItem" : "MysteryChest.Waiting")
        onClicked: sheet.chest.OnPrizeTake()
        onInteractableChanged: if (interactable && visible) Sound.Play("reward")
    }
}
