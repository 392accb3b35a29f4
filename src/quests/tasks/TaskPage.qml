pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Quests
import Delvewick.Ui

// One tab's list. Each has a close button of its own, so that a walkthrough can hold the player on one page.
ScrollList {
    id: page

    required property PopupFrame frame
    required property QuestRows rows
    required property string closeName
    // The text of its locked rows.
    required property string teaser
    readonly property alias closeButton: close

    // A page that is left keeps its rows for a moment, so that a switch of tabs does not also pull down the old rows
    // in the frame that makes the new ones.
    property bool holding: false

    anchors.fill: parent
    visible: false
    model: holding ? rows : null
    onVisibleChanged: {
        if (visible) {
            letGo.stop();
            holding = true;
        } else {
            letGo.restart();
        }
    }
    cacheBuffer: 0
    displayMarginEnd: (dealer.share - 1) * height
    delegate: TaskRow { width: page.rowWidth; teaser: page.teaser }

    Dealer { id: dealer }
    Timer { id: letGo; interval: 250; onTriggered: page.holding = false }

    IconButton {
        id: close

        objectName: page.closeName
        parent: page.frame.panel
        x: page.frame.closeButton.x
        y: page.frame.closeButton.y
        visible: page.visible
        round: true
        color: Style.coral
        icon: "icons/close"
        onClicked: page.frame.Hide()
    }
}
