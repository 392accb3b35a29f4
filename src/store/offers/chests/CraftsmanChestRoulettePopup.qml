import QtQuick
import Delvewick.Ui
import Delvewick.Store

ChestRouletteSheet {
    id: popup

    accent: Style.amber
    chest: CraftsmanChestRouletteController { rouletteController: popup.roulette }
}
