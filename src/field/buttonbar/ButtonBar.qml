import QtQuick
import Delvewick.Ui
import Delvewick.Field

// The sliding bar along the bottom of the quarry. Its children are its buttons, left to right, each `buttonSize` high.
Item {
    id: bar

    default property alias buttons: strip.data
    readonly property alias scroller: scroller
    readonly property real buttonSize: 164
    readonly property real pitch: 208

    objectName: "ButtonBar"

    data: [
        ButtonsScrollController { id: scroller; strip: strip; pitch: bar.pitch },

        Plate {
            anchors { fill: parent; margins: -outline; topMargin: 0; bottomMargin: -radius }
            color: Style.slate
            outlineColor: Style.outline
            outline: Style.stroke
            radius: Style.radius
        },

        Item {
            anchors { fill: parent; leftMargin: Style.touch; rightMargin: Style.touch; topMargin: -Style.gap }
            clip: true

            Item {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 4 * bar.pitch
                height: bar.height

                Item { id: strip; objectName: "ButtonStrip"; width: parent.width; height: parent.height }
            }
        },

        IconButton {
            objectName: "LeftArrowButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            bare: true
            icon: "icons/arrow_left"
            onClicked: scroller.OnLeftArrowClick()
        },

        IconButton {
            objectName: "RightArrowButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            bare: true
            icon: "icons/arrow_right"
            onClicked: scroller.OnRightArrowClick()
        }
    ]
}
