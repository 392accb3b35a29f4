import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

Item {
    id: screen

    objectName: "LoaderScreen"
    anchors.fill: parent

    GameLoader { id: loader; consentWindow: consent; menuClickSfx: click }
    PlaySfx { id: click; clip: "menu_click"; playOnEnable: false }

    Picture { anchors.centerIn: parent; width: parent.width; height: 2520; sprite: "backdrops/loader" }

    Stack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height / 2 - 890
        spacing: 0

        Picture { sprite: "icons/logo"; size: 320 }
        Label { maximumWidth: 960; text: Loc.Text("Loader.Title"); size: 2 * Style.textHuge; color: Style.gold; outlined: true }
        Label { maximumWidth: 960; text: Loc.Text("Loader.Tagline"); size: Style.textLarge; outlined: true }
    }

    Stack {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }

        ProgressBar { objectName: "LoadingBar"; width: 820; height: 68; value: loader.progressBar; color: Style.amber }
        MirrorRow {
            Picture {
                sprite: "icons/spinner"
                size: 72

                LoadingIndicator {}
            }
            Label { objectName: "PercentLoaded"; width: 160; text: loader.percentLoaded; size: Style.textTitle; outlined: true }
        }
    }

    ConsentPopup { id: consent; onAccepted: loader.OnConsentButtonClick() }
}
