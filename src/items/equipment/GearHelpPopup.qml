import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Items

// Introduces what goes into the two slots that the figure does not show: bows and artefacts.
PopupFrame {
    component HelperRow: Panel {
        property alias item: helper.item

        width: parent.width
        height: 200

        HelperItem { id: helper }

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

    objectName: "GearHelpPopup"
    title: Loc.Text("Inventory.GearHelp")

    ScrollView {
        width: parent.width
        height: 1180
        spacing: Style.gapSmall

        HelperRow { item: "short_bow" }
        HelperRow { objectName: "CrossbowHint"; item: "crossbow"; CrossbowHelperActivator {} }
        HelperRow { item: "thorn_charm" }
        HelperRow { item: "ember_lamp" }
        HelperRow { item: "tide_compass" }
        HelperRow { item: "frost_bell" }
        HelperRow { item: "eclipse_mirror" }
        HelperRow { item: "star_lantern" }
    }
}
