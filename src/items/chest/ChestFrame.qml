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

    content: [
        TrackPopup { id: tracker; name: frame.objectName },
        Item { id: workspace; width: frame.contentWidth; height: 660 },
        Panel { id: chestParent; width: frame.contentWidth }
    ]
}
