import QtQuick
import Delvewick.Ui

// The bar down the right edge of a ScrollView or a ScrollList.
ScrollBar {
    id: bar

    required property Flickable list
    readonly property real shownShare: list.contentHeight > list.height ? list.height / list.contentHeight : 1
    // Worked out here, not on the thumb: Qt 6.4 crashes when a binding of `y` or `height` is evaluated again while it
    // is still reporting the list's new height.
    readonly property real thumbLength: Math.round(Math.max(80, height * shownShare))
    readonly property real thumbOffset: (height - thumbLength) * (1 - value)

    objectName: "ScrollBar"
    parent: list
    view: list
    x: list.width - width
    z: 1
    width: 28
    height: list.height

    Item {
        anchors.fill: parent
        visible: bar.shownShare < 1

        Plate {
            id: track

            x: 5 + bar.width / 4
            width: bar.width / 2
            height: bar.height
            radius: width / 2
            color: Style.well
        }
        Plate {
            id: thumb

            x: track.x - 2
            y: bar.thumbOffset
            width: track.width + 4
            height: bar.thumbLength
            radius: width / 2
            color: bar.interactable ? Style.violet : Style.stone
        }
        MouseArea {
            function follow(y: real) {
                bar.value = 1 - (y - thumb.height / 2) / Math.max(1, bar.height - thumb.height);
            }

            anchors.fill: parent
            enabled: bar.interactable
            preventStealing: true
            onPressed: mouse => follow(mouse.y)
            onPositionChanged: mouse => follow(mouse.y)
        }
    }
}
