import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// How the two chests of materials work.
PopupFrame {
    id: popup

    title: Loc.Text("PremiumStore.ChestInfoTitle")
    accent: Style.sky

    MirrorRow {
        Picture { sprite: "chests/alchemy_open"; size: 280 }
        Picture { sprite: "icons/question"; size: 130 }
        Picture { sprite: "chests/craftsman_open"; size: 280 }
    }
    Label { width: popup.contentWidth; wrap: true; text: Loc.Text("PremiumStore.ChestInfo") }
}
