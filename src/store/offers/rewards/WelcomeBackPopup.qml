import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

WelcomeBackSheet {
    id: popup

    offer: GameReturnPopup1 {}

    GameButton {
        objectName: "DoubleButton"
        width: 520
        video: true
        text: Loc.Text("Offers.Double")
        onClicked: popup.offer.OnDoubleClick()
    }
}
