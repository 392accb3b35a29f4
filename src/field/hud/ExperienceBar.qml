import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field

// The player's level on a badge, and the way to the next one.
Item {
    id: bar

    required property PlayerExperience experience
    readonly property int level: experience.level

    implicitHeight: 96
    onLevelChanged: if (visible) hop.restart()

    // The badge stands over the bar's start.
    MirrorRow {
        anchors.fill: parent
        spacing: -Style.gap
        stretch: fill

        Panel {
            id: badge

            z: 1
            width: bar.height
            height: bar.height
            color: Style.sky
            outlineColor: Style.outline
            outline: Style.stroke
            radius: height / 2
            glossy: true

            Label {
                objectName: "ExperienceLevel"
                anchors { centerIn: parent; verticalCenterOffset: -3 }
                maximumWidth: parent.width - Style.gapSmall
                text: CounterText.Short(bar.level)
                size: Style.textLarge
                outlined: true
            }
        }

        ProgressBar {
            id: fill

            objectName: "ExperienceBar"
            color: Style.sky
            value: bar.experience.amount
            maximum: bar.experience.need
            text: CounterText.Short(bar.experience.amount) + "/" + CounterText.Short(bar.experience.need)

            FreshNumber { value: bar.experience.amount }
        }
    }

    NumberAnimation {
        id: hop

        target: badge
        property: "scale"
        from: 1.7
        to: 1
        duration: 2 * Style.spring
        easing.type: Easing.OutBounce
    }
}
