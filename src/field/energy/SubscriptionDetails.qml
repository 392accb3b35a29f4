import QtQuick
import Delvewick.Engine
import Delvewick.Ui

// The small print of the energy subscription.
Label {
    objectName: "SubscriptionDetails"
    wrap: true
    size: Style.textSmall
    color: Style.softInk
    text: Loc.Text("Energy.SubscriptionDetails")
}
