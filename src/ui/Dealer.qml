import QtQuick

// Spreads the making of a long page over a few frames: each time its parent shows, `share` grows from a first helping
// to 1, and the page makes only that much of what is in view. What a page made and still holds does not wait for the
// share: it shows again at once. A page that lets its rows go as they leave its view reads `kept` instead, the most
// that was dealt since it last let go of them.
Item {
    id: dealer

    readonly property real firstHelping: 0.2
    property real share: firstHelping
    property real kept: firstHelping

    // The page no longer holds what it was dealt, and deals afresh at its next showing.
    function letGo() {
        kept = firstHelping;
    }

    // Before the page that holds it hears of the showing: Qt tells the children first.
    onVisibleChanged: if (visible) share = firstHelping
    onShareChanged: kept = Math.max(kept, share)

    NumberAnimation {
        running: dealer.visible
        target: dealer
        property: "share"
        from: dealer.firstHelping
        to: 1
        duration: 80
    }
}
