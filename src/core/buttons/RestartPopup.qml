pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

// Says what starting over erases and what it keeps, and holds the button that does it.
PopupFrame {
    id: popup

    signal restarted

    objectName: "RestartPopup"
    title: Loc.Text("Restart.Title")
    accent: Style.coral

    component Fate: Panel {
        id: fate

        required property string heading
        required property color ink
        required property string details
        required property var icons

        height: lines.height + 2 * Style.gap + lip

        Stack {
            id: lines

            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.gap
            spacing: Style.gapSmall

            Label { text: fate.heading; size: Style.textLarge; color: fate.ink }
            MirrorRow {
                Repeater {
                    model: fate.icons

                    Picture {
                        required property string modelData

                        sprite: "icons/" + modelData
                        size: 96
                    }
                }
            }
            Label { width: fate.width - 2 * Style.margin; wrap: true; text: fate.details; size: Style.textSmall }
        }
    }

    Fate {
        width: popup.contentWidth
        heading: Loc.Text("Restart.Erased")
        ink: Style.badInk
        icons: ["quarry", "coin", "chest", "sword", "village", "tasks"]
        details: Loc.Text("Restart.ErasedDetails")
    }
    Fate {
        width: popup.contentWidth
        heading: Loc.Text("Restart.Kept")
        ink: Style.goodInk
        icons: ["emerald", "crown", "skin"]
        details: Loc.Text("Restart.KeptDetails")
    }
    MirrorRow {
        GameButton {
            objectName: "KeepPlayingButton"
            width: 410
            color: Style.sky
            text: Loc.Text("Restart.Cancel")
            onClicked: popup.Hide()
        }
        GameButton {
            objectName: "ConfirmRestartButton"
            width: 410
            color: Style.coral
            icon: "icons/restart"
            text: Loc.Text("Restart.Confirm")
            onClicked: {
                popup.Hide();
                popup.restarted();
            }

            RestartButton {}
        }
    }
}
