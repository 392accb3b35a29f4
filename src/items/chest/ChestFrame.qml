import QtQuick
import Delvewick.Core
import Delvewick.Ui

// A tall popup with a workspace, which its children fill, above a place for the chest.
PopupFrame {
    id: frame

    property alias workspaceHeight: workspace.height
    readonly property alias workspace: workspace
    readonly property alias chestParent: chestParent
    default property alias tools: workspace.data

    tall: true
    stretch: chestParent
    onShown: tracker.OpenPopup()
    onHidden: tracker.ClosePopup()

    // Both backings are the colours that they lie on, but opaque to the renderer: without a graphics card, a popup
    // opened over this one, or a stack dragged across it, then repaints the sheet and not the main screen beneath it.
    // They show only on a settled sheet, since on one that fades they would be a second coat.
    content: [
        TrackPopup { id: tracker; name: frame.objectName },
        Item {
            id: workspace

            width: frame.contentWidth
            height: 660

            Rectangle { anchors.fill: parent; visible: frame.panel.opacity === 1; color: Style.panel }
        },
        Panel {
            id: chestParent

            width: frame.contentWidth

            // Clear of the rounded corners, the outline and the lip.
            Rectangle {
                anchors { fill: parent; margins: Style.radius }
                visible: frame.panel.opacity === 1
                color: chestParent.color
            }
        }
    ]
}
