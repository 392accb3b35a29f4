pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Ui

// Picks one of a list of texts. The rows of the open list are named "Option_<index>".
SinkingButton {
    id: dropDown

    property var options: []
    property int currentIndex: 0
    readonly property string text: options[currentIndex] ?? ""
    property bool open: false

    signal picked(int index)

    function pick(index: int) {
        currentIndex = index;
        picked(index);
        open = false;
    }

    implicitWidth: 520
    implicitHeight: Style.touch
    onClicked: open = true
    onVisibleChanged: open = false
    onOpenChanged: maker.model = 1

    Panel { anchors.fill: parent; outlineColor: Style.outline; outline: 5 }

    MirrorRow {
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: 6 }
        stretch: choice

        Label { id: choice; text: dropDown.text; align: Label.Start }
        Picture { sprite: "icons/arrow_down"; size: 56 }
    }

    // The flyout is made at its first use.
    Repeater {
        id: maker

        Flyout {
            id: flyout

            owner: dropDown
            visible: dropDown.open
            onDismissed: dropDown.open = false

            ScrollList {
                id: list

                width: flyout.contentWidth
                height: Math.min(count, 9.5) * (Style.touch + spacing)
                model: dropDown.options
                Component.onCompleted: positionViewAtIndex(dropDown.currentIndex, ListView.Center)

                delegate: Tab {
                    required property int index
                    required property string modelData

                    objectName: "Option_" + index
                    width: list.rowWidth
                    text: modelData
                    selected: index === dropDown.currentIndex
                    onClicked: dropDown.pick(index)
                }
            }
        }
    }
}
