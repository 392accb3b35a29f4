import QtQuick
import Delvewick.Ui
import Delvewick.Items

// How far a station's job has come, and the time it still needs.
ProgressBar {
    required property TimedStation station

    objectName: "JobTimer"
    visible: station.working
    animated: false
    value: visible ? station.progress : 0
    text: visible ? station.timeLeft : ""
}
