import QtQuick
import Delvewick.Store

ChestRouletteSheet {
    id: popup

    chest: AlchemyChestController { rouletteController: popup.roulette }
}
