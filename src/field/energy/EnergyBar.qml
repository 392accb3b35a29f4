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
        anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.gap }
        visible: bar.energy.displayed
        icon: "icons/energy"
        color: Style.gold
        maximum: bar.energy.maxProgress
        value: bar.energy.progress
        text: CounterText.Short(bar.energy.progress)
    }
}
