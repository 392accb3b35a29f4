import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    product: confirmation
    darkNote: true
    hidesOnClose: false
    onCloseClicked: confirmation.OnClose()

    PremiumConfirmationController { id: confirmation }

    GameButton {
        objectName: "BuyButton"
        width: 460
        color: Style.emerald
        text: Loc.Text("PremiumStore.BuyWord")
        onClicked: confirmation.OnBuy()
    }
}
