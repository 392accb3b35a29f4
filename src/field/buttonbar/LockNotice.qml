import QtQuick
import Delvewick.Ui

// Springs up over its parent to say why a button of the bar is locked.
Panel {
    id: notice

    property string icon
    property string text

    x: parent ? (parent.width - width) / 2 : 0
    y: -height - Style.gap
    width: words.width + 2 * Style.margin
    height: 150
    outlineColor: Style.outline
    outline: Style.stroke
    scale: visible ? 1 : 0.6

    Behavior on scale { NumberAnimation { duration: Style.spring; easing.type: Easing.OutBack } }

    MirrorRow {
        id: words

        anchors.centerIn: parent

        Picture { sprite: notice.icon; size: 100 }
        Label { text: notice.text; maximumWidth: 720 }
    }
}
