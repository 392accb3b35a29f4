pragma ComponentBehavior: Bound

import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field

// The three boosts.
PopupFrame {
    id: popup

    required property BoostController controller
    readonly property var kinds: [
        { name: "Income", icon: "icons/income", badge: "×2", tint: Style.amber,
          start: () => controller.OnIncomeBoostButtonClick() },
        { name: "Damage", icon: "icons/damage", badge: "×2", tint: Style.coral,
          start: () => controller.OnDamageBoostButtonClick() },
        { name: "Block", icon: "icons/block_level", badge: "+2", tint: Style.sky,
          start: () => controller.OnBlockBoostButtonClick() }
    ]

    objectName: "BoostPopup"
    title: Loc.Text("BoostPopup.Title")
    accent: Style.amber
    panelWidth: 1020
    onShown: controller.OnOpen()

    Label { width: popup.contentWidth; wrap: true; text: popup.controller.boostText }

    Repeater {
        model: popup.controller.boosts

        BoostCard {
            required property int index
            readonly property var kind: popup.kinds[index]

            objectName: kind.name + "Boost"
            width: popup.contentWidth
            icon: kind.icon
            badge: kind.badge
            tint: kind.tint
            text: Loc.Text("BoostPopup." + kind.name)
            minutes: popup.controller.grantMinutes
            onRequested: kind.start()
        }
    }
}
