import QtQuick

// Spreads the making of a long page over a few frames: each time its parent shows, `share` grows from a first helping
// to 1, and the page makes only that much of what is in view.
Item {
    id: dealer

    readonly property real firstHelping: 0.2
    property real share: firstHelping

    // Before the page that holds it hears of the showing: Qt tells the children first.
    onVisibleChanged: if (visible) share = firstHelping

    NumberAnimation {
        running: dealer.visible
        target: dealer
        property: "share"
        from: dealer.firstHelping
        to: 1
        duration: 80
    }
}
