pragma ComponentBehavior: Bound
import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// Introduces what goes into the two slots that the figure does not show: bows and artefacts.
PopupFrame {
    // A row's plate shows at once, and what it holds is filled in over the first frames of the spring, one or two rows
    // a frame from the top, as a long page is dealt: from the frame after the touch, which makes the popup.
    component HelperRow: Panel {
        id: row

        required property int order
        property alias item: helper.item

        width: parent.width
        height: 200

        HelperItem { id: helper }
        Dealer { id: dealer; waits: true }

        Repeater {
            model: row.order < dealer.share * 8 ? 1 : 0

            MirrorRow {
                anchors { fill: parent; margins: Style.gap }
                stretch: texts

                ItemSlot { sprite: helper.icon; size: 140 }
                Stack {
                    id: texts

                    spacing: 0

                    Label { width: parent.width; align: Label.Start; text: helper.title; size: Style.textLarge }
                    Label {
                        width: parent.width
                        align: Label.Start
                        wrap: true
                        text: helper.description
                        size: Style.textSmall
                        color: Style.softInk
                    }
                }
            }
        }
    }

    objectName: "GearHelpPopup"
    title: Loc.Text("Inventory.GearHelp")

    ScrollView {
        width: parent.width
        height: 1180
        spacing: Style.gapSmall

        HelperRow { order: 0; item: "short_bow" }
        HelperRow { order: 1; objectName: "CrossbowHint"; item: "crossbow"; CrossbowHelperActivator {} }
        HelperRow { order: 2; item: "thorn_charm" }
        HelperRow { order: 3; item: "ember_lamp" }
        HelperRow { order: 4; item: "tide_compass" }
        HelperRow { order: 5; item: "frost_bell" }
        HelperRow { order: 6; item: "eclipse_mirror" }
        HelperRow { order: 7; item: "star_lantern" }
    }
}
