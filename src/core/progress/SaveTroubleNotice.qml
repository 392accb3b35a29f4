import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

// Not a popup, so that nothing in the game can cover or close it.
Item {
    anchors.fill: parent

    SaveTroubleWatcher { id: watcher }

    MouseArea {
        objectName: "SaveTroubleNotice"
        anchors.fill: parent
        visible: watcher.message !== ""

        Rectangle { anchors.fill: parent; color: Style.dimmer }
        Panel {
            anchors.centerIn: parent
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
                Label { objectName: "Message"; width: body.width; wrap: true; text: watcher.message }
                GameButton {
                    objectName: "SaveTroubleButton"
                    text: Loc.Text("SaveTrouble.Understood")
                    onClicked: watcher.Dismiss()
                }
            }
        }
    }
}
