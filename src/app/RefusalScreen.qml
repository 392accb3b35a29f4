import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

// In place of the loader when the game cannot use its profile: why, and a way out.
Item {
    id: screen

    property string message

    objectName: "RefusalScreen"
    anchors.fill: parent

    Picture { anchors.centerIn: parent; width: parent.width; height: 2520; sprite: "backdrops/loader" }

    Stack {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height / 2 - 890
        spacing: 0

        Picture { sprite: "icons/logo"; size: 320 }
        Label { maximumWidth: 960; text: Loc.Text("Loader.Title"); size: 2 * Style.textHuge; color: Style.gold; outlined: true }
    }

    Rectangle { anchors.fill: parent; color: Style.dimmer }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the name of the game where the screen is short.
        y: Math.max((screen.height - height) / 2, heading.y + heading.height + Style.gap)
        width: 900
        height: body.height + 2 * Style.margin + lip
        color: Style.panel
        outlineColor: Style.outline
        outline: 8
        radius: Style.radiusLarge
        lip: 18

        Stack {
            id: body

            x: Style.margin
            y: Style.margin
            width: parent.width - 2 * Style.margin

            Picture { sprite: "icons/alert"; size: 150 }
            Label { objectName: "Title"; maximumWidth: body.width; text: Loc.Text("ProfileError.Title"); size: Style.textTitle }
            Label { objectName: "Message"; width: body.width; wrap: true; text: screen.message }
            GameButton {
                objectName: "CloseButton"
                text: Loc.Text("ProfileError.Close")

                QuitButton {}
            }
        }
    }
}
