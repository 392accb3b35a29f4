import QtQuick
import Delvewick.Ui

// Keeps toasts off its parent, a number that the player reads, for as long as a toast stays after `value` changes.
Item {
    id: fresh

    required property var value
    readonly property Item shown: parent

    onValueChanged: if (shown.visible) reading.restart()
    Component.onDestruction: Toasts.SetChanging(shown, false)

    SequentialAnimation {
        id: reading

        ScriptAction { script: Toasts.SetChanging(fresh.shown, true) }
        // A toast's whole life, from its spring to its fade.
        PauseAnimation { duration: 3000 }
        ScriptAction { script: Toasts.SetChanging(fresh.shown, false) }
    }
}
