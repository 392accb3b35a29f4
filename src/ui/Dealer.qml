import QtQuick

// Spreads the making of a long page over a few frames: each time its parent shows, `share` grows from a first helping
// to 1, by the same step each frame, and the page makes only that much of what is in view. What a page made and still
// holds does not wait for the share: it shows again at once. A page that lets its rows go as they leave its view reads
// `kept` instead, the most that was dealt since it last let go of them.
Item {
    id: dealer

    readonly property real firstHelping: 0.2
    // The frame that shows a page made along with its popup, whose sheet has only begun to fade in, deals nothing: the
    // first helping waits for the frame after.
    property bool waits: false
    // One that waits makes nothing while its popup is being made either, to throw it away again at the showing.
    property real share: waits ? 0 : firstHelping
    property real kept: firstHelping
    // The frames after the first helping that deal the rest.
    readonly property int frames: 5
    property bool holding: false

    // The page no longer holds what it was dealt, and deals afresh at its next showing.
    function letGo() {
        kept = firstHelping;
    }

    // Before the page that holds it hears of the showing: Qt tells the children first.
    onVisibleChanged: {
        if (!visible)
            return;
        holding = waits;
        share = waits ? 0 : firstHelping;
    }
    onShareChanged: kept = Math.max(kept, share)

    FrameAnimation {
        running: dealer.visible && dealer.share < 1
        onTriggered: {
            if (dealer.holding) {
                dealer.holding = false;
                return;
            }
            const step = (1 - dealer.firstHelping) / dealer.frames;
            dealer.share = dealer.share < dealer.firstHelping ? dealer.firstHelping : Math.min(1, dealer.share + step);
        }
    }
}
