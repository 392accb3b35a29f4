import QtQuick
import Delvewick.Ui
import Delvewick.Core

// The template of a UITextObjectPool: each time it is shown, its text pops up at its position, rises and fades.
Item {
    id: floating

    property real rise: 160
    property int duration: 800

    UITextEffect { id: effect }

    Label {
        id: textField

        x: -width / 2
        text: effect.text
        color: effect.color
        size: effect.size
        outlined: true
    }

    ParallelAnimation {
        id: flight

        NumberAnimation {
            target: textField
            property: "y"
            from: -effect.size / 2
            to: -effect.size / 2 - floating.rise
            duration: floating.duration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: textField
            property: "scale"
            from: 0.4
            to: 1
            duration: Style.spring
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: textField
            property: "opacity"
            from: 1
            to: 0
            duration: floating.duration
            easing.type: Easing.InQuart
        }
    }

    onVisibleChanged: flight.running = visible
}
