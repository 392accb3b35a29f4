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

    // A page makes its rows when it first shows, and keeps them until the list closes: the list selects its first tab
    // on the way to the one tapped, and would otherwise make that tab's rows again at every switch.
    property bool made: false

    anchors.fill: parent
    visible: false
    model: made ? rows : null
    onVisibleChanged: {
        if (visible)
            made = true;
        else if (!atYBeginning)
            // It shows again from its top, whose rows went as it scrolled away.
            dealer.letGo();
    }
    cacheBuffer: 0
    // A row is dear to make, so the page deals slowly at first: the frame that shows it makes the first row or two.
    // A page that shows again keeps what it had, and one left before its dealer was done goes on from there.
    displayMarginEnd: (dealer.kept * dealer.kept - 1) * height
    delegate: TaskRow { width: page.rowWidth; teaser: page.teaser }

    Dealer { id: dealer; visible: kept < 1 }
    Connections {
        target: page.frame

        function onVisibleChanged() {
            if (!page.frame.visible) {
                page.made = false;
                dealer.letGo();
            }
        }
    }

    IconButton {
        id: close

        objectName: page.closeName
        parent: page.frame.panel
        x: page.frame.closeButton.x
        y: page.frame.closeButton.y
        visible: page.visible && !page.frame.covered
        round: true
        color: Style.coral
        icon: "icons/close"
        onClicked: page.frame.Hide()
    }
}
