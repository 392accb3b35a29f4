import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Core

// A large picture over a card that pairs the building's emblem with a few words.
PopupFrame {
    id: frame

    required property BuildingNotice notice
    property string heading
    property string words
    property real pictureSize: 480

    title: notice.title
    instant: notice.instant

    Item {
        width: parent.width
        height: 480

        Rays { anchors.centerIn: parent }
        Picture { anchors.centerIn: parent; sprite: frame.notice.image; size: frame.pictureSize }
    }

    Panel {
        width: parent.width
        height: card.height + 2 * Style.gap + lip

        MirrorRow {
            id: card

            x: Style.gap
            y: Style.gap
            width: parent.width - 2 * x
            stretch: lines

            Picture { sprite: frame.notice.icon; size: 150 }
            Stack {
                id: lines

                spacing: Style.gapSmall

                Label { width: lines.width; align: Label.Start; text: frame.heading; size: Style.textLarge }
                Label { width: lines.width; align: Label.Start; text: frame.words; wrap: true; color: Style.softInk }
            }
        }
    }

    GameButton { objectName: "OkButton"; text: Loc.Text("Village.NoticeOk"); onClicked: frame.Hide() }
}
