import QtQuick
import Delvewick.Ui

// One cell of the mine: a rock, and after the blast a hole with its gift.
SinkingButton {
    id: cell

    required property var row
    required property int index
    readonly property bool opened: row.opened

    objectName: "MineCell" + index
    width: 272
    height: 272
    z: blast.running ? 1 : 0
    onOpenedChanged: {
        if (!opened)
            return;
        blast.restart();
        rubble.play();
    }

    Picture { anchors.fill: parent; sprite: cell.opened ? "field/mine_hole" : "field/mine_rock" }
    Picture {
        objectName: "ResourceImage"
        anchors.centerIn: parent
        size: 0.8 * cell.row.size
        sprite: cell.row.sprite
    }
    Label {
        objectName: "Text"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gapSmall }
        text: cell.row.amount
        size: Style.textLarge
        outlined: true
    }

    Picture { id: flash; anchors.centerIn: parent; visible: blast.running; size: 420; sprite: "field/explosion" }
    Burst { id: rubble; anchors.centerIn: parent; colors: [Style.stone, Style.amber, Style.coral]; reach: 300 }

    ParallelAnimation {
        id: blast

        NumberAnimation { target: flash; property: "scale"; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutExpo }
        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InCubic }
    }
}
