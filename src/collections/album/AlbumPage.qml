pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Collections

// One tab of the album. Every cell has its place from the start, worked out here, but gets its look only when it first
// comes near the view.
Item {
    id: page

    required property CollectionViewer viewer
    property bool cards: false
    readonly property alias bar: scroll.bar

    readonly property int columns: 4
    readonly property real cellWidth: scroll.rowWidth / columns
    readonly property real cellHeight: cellWidth * (cards ? 1.43 : 1)
    // The stretch of the list that is worth drawing. It moves in steps, so that a swipe disturbs few bindings.
    readonly property int nearTop: cellHeight * Math.floor(scroll.contentY / cellHeight - 1)
    readonly property int nearBottom: nearTop + dealer.share * (scroll.height + 2 * cellHeight)

    function headingHeight(section: var): real {
        return section.heading === "" ? 0 : 90;
    }

    function heightOfFirst(count: int): real {
        let sum = 0;
        for (let index = 0; index < count; ++index) {
            const section = viewer.sections[index];
            sum += headingHeight(section) + Math.ceil(section.cells.length / columns) * cellHeight;
        }
        return sum;
    }

    anchors.fill: parent
    visible: false

    Dealer { id: dealer }
    CollectionProgressor { id: progress; width: parent.width; current: page.viewer.found; total: page.viewer.total }

    ScrollView {
        id: scroll

        anchors { fill: parent; topMargin: progress.height + Style.gapSmall }

        Item {
            width: scroll.rowWidth
            height: page.heightOfFirst(page.viewer.sections.length)

            Repeater {
                model: page.viewer.sections

                Item {
                    id: section

                    required property int index
                    required property var modelData
                    readonly property real start: page.heightOfFirst(index) + heading.height

                    Label {
                        id: heading

                        y: section.start - height
                        width: scroll.rowWidth
                        height: page.headingHeight(section.modelData)
                        text: section.modelData.heading
                        size: Style.textLarge
                    }

                    Repeater {
                        model: section.modelData.cells

                        AlbumCell {
                            required property int index
                            required property var modelData
                            readonly property int column: index % page.columns
                            readonly property real place: section.start
                                                          + Math.floor(index / page.columns) * page.cellHeight

                            entry: modelData
                            card: page.cards
                            near: page.bar.height > 0 && place >= page.nearTop && place < page.nearBottom
                            x: (Loc.rightToLeft ? page.columns - 1 - column : column) * page.cellWidth + 6
                            y: place
                            width: page.cellWidth - Style.gapSmall
                            height: page.cellHeight - Style.gapSmall
                        }
                    }
                }
            }
        }
    }
}
