import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

ProductSheet {
    id: popup

    product: topUp
    accent: Style.emerald
    darkNote: true
    hidesOnClose: false
    onCloseClicked: topUp.OnDecline()

    AddionalEmeraldsController { id: topUp }

    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("PremiumStore.NotEnoughEmeralds") }
    GameButton {
        objectName: "BuyButton"
        width: 460
        color: Style.emerald
        text: Loc.Text("PremiumStore.BuyWord")
        onClicked: topUp.OnConfirm()
    }
}
