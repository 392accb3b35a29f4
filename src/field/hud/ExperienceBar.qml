import QtQuick
import Delvewick.Engine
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

    ProgressBar {
        objectName: "ExperienceBar"
        x: Loc.rightToLeft ? 0 : badge.width - Style.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - badge.width + Style.gap
        color: Style.sky
        value: bar.experience.amount
        maximum: bar.experience.need
        text: CounterText.Short(bar.experience.amount) + "/" + CounterText.Short(bar.experience.need)

        FreshNumber { value: bar.experience.amount }
    }

    Panel {
        id: badge

        x: Loc.rightToLeft ? parent.width - width : 0
        width: parent.height
        height: parent.height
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
