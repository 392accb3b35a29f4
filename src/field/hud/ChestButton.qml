import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// Opens the chest, and takes the blocks that are dropped on it.
IconButton {
    id: button

    required property BlockDrops drops

    objectName: "ChestButton"
    size: 170
    icon: "icons/chest"
    text: Loc.Text("Field.Chest")
    color: drops.isHighlighted ? Style.gold : Style.button
    // A walkthrough may forbid opening it while asking for a block to be dropped in.
    greyed: false

    Pulse { running: button.drops.isHighlighted; period: 700 }
    Burst { id: sparkle; anchors.centerIn: parent; sprite: "field/spark"; count: 8; reach: 190 }

    Connections {
        target: button.drops

        function onIsAccepted() {
            gulp.restart();
            sparkle.play();
        }

        function onIsDeclined() {
            shake.restart();
        }
    }

    NumberAnimation {
        id: gulp

        target: button
        property: "scale"
        from: 1.3
        to: 1
        duration: 2 * Style.spring
        easing.type: Easing.OutElastic
    }

    Wobble { id: shake; target: button }
}
