import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The energy left for mining taps; it shows only while energy counts.
Item {
    id: bar

    required property EnergyController energy

    EnergyEnabler {}

    ProgressBar {
        objectName: "EnergyBar"
        // As much room on either side, so that the bar and its icon mirror about the middle.
        anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
        visible: bar.energy.displayed
        icon: "icons/energy"
        color: Style.gold
        maximum: bar.energy.maxProgress
        value: bar.energy.progress
        text: CounterText.Short(bar.energy.progress)
    }
}
