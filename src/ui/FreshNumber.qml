import QtQuick
import Delvewick.Ui

// Keeps toasts off its parent, a number that the player reads, for as long as a toast stays after `value` changes.
Item {
    id: fresh

    required property var value
    readonly property Item shown: parent
    // The first number to show is no change.
    property bool known: false

    onValueChanged: {
        if (known && shown.visible)
            reading.restart();
        known = value !== "";
    }
    Component.onCompleted: known = value !== ""
    Component.onDestruction: Toasts.SetChanging(shown, false)

    SequentialAnimation {
        id: reading

        ScriptAction { script: Toasts.SetChanging(fresh.shown, true) }
        // A toast's whole life, from its spring to its fade.
        PauseAnimation { duration: 3000 }
        ScriptAction { script: Toasts.SetChanging(fresh.shown, false) }
    }
}
