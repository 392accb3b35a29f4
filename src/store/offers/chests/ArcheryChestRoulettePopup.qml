import QtQuick
import Delvewick.Ui
import Delvewick.Store

ChestRouletteSheet {
    id: popup

    accent: Style.emerald
    chest: ArcheryChestRouletteController { rouletteController: popup.roulette; mainPrize: "Items/crossbow" }
}
