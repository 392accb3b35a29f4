pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// One tab of the album. Its body is made when the tab first shows or its cells are first dealt, not along with the album.
// Every cell's place is worked out here from its section and its index there, and a cell gets its look only when it
// first comes near the view.
Item {
    id: page

    required property CollectionViewer viewer
    property bool cards: false
    // Set by the body once it is made.
    property ScrollBar bar: null

    anchors.fill: parent
    visible: false

    Dealer { id: dealer }

    Repeater {
        model: page.visible || page.viewer.total > 0 ? 1 : 0

        Item {
            id: body

            readonly property int columns: page.viewer.columns
            readonly property real cellWidth: scroll.rowWidth / columns
            readonly property real cellHeight: cellWidth * (page.cards ? 1.43 : 1)
            readonly property real headingHeight: 90
            // Where the cells of each section begin and, last, where the page ends.
            readonly property var starts: {
                const list = [];
                let sum = 0;
                for (const section of page.viewer.sections) {
                    sum += section.heading === "" ? 0 : headingHeight;
                    list.push(sum);
                    sum += Math.ceil(section.count / columns) * cellHeight;
                }
                list.push(sum);
                return list;
            }
            // The stretch of the list that is worth drawing. It moves in steps, so that a swipe disturbs few bindings.
            readonly property int nearTop: cellHeight * Math.floor(scroll.contentY / cellHeight - 1)
            readonly property int nearBottom: nearTop + scroll.height + 2 * cellHeight
            // Of that stretch, how far the cells may make their faces in this frame. The dealer holds back only the
            // faces still to be made: those made at an earlier showing of the tab show again at once.
            readonly property int dealtBottom: nearTop + dealer.share * (nearBottom - nearTop)

            width: page.width
            height: page.height
            Component.onCompleted: page.bar = scroll.bar

            CollectionProgressor {
                id: progress

                width: parent.width
                current: page.viewer.found
                total: page.viewer.total
            }

            ScrollView {
                id: scroll

                anchors { fill: parent; topMargin: progress.height + Style.gapSmall }

                Item {
                    width: scroll.rowWidth
                    height: body.starts[body.starts.length - 1]

                    Repeater {
                        model: page.viewer.sections

                        Label {
                            required property int index
                            required property var modelData

                            y: body.starts[index] - height
                            width: scroll.rowWidth
                            height: modelData.heading === "" ? 0 : body.headingHeight
                            text: modelData.heading
                            size: Style.textLarge
                        }
                    }

                    Repeater {
                        model: page.viewer.dealt

                        AlbumCell {
                            required property var row
                            readonly property int column: row.index % body.columns
                            readonly property real place: body.starts[row.section]
                                                          + Math.floor(row.index / body.columns) * body.cellHeight

                            entry: row.entry
                            card: page.cards
                            near: scroll.bar.height > 0 && place >= body.nearTop && place < body.nearBottom
                            dealt: near && place < body.dealtBottom
                            x: (Loc.rightToLeft ? body.columns - 1 - column : column) * body.cellWidth + 6
                            y: place
                            width: body.cellWidth - Style.gapSmall
                            height: body.cellHeight - Style.gapSmall
                        }
                    }
                }
            }
        }
    }
}
