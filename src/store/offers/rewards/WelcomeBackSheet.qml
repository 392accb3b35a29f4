import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Store

// What the two welcome-back popups share. Closing takes the coins as they are.
PopupFrame {
    id: sheet

    required property GameReturnPopup1 offer

    title: Loc.Text("WelcomeBackPopup.Title")
    accent: Style.amber
    hidesOnClose: false
    closeButton.interactable: offer.armed
    onCloseClicked: offer.OnCloseClick()

    Showcase { sprite: "icons/income"; size: 320 }
    DarkNote { width: sheet.contentWidth; text: sheet.offer.description }
}
