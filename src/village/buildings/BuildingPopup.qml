import QtQuick
import Delvewick.Engine
import Delvewick.Ui
import Delvewick.Field
import Delvewick.Village

// A plain building: its first level to build, or what stands, with the way to its market and to its next level.
PopupFrame {
    id: popup

    property alias building: site.building
    property bool upgrading: false

    objectName: "BuildingPopup"
    title: site.title

    BuildingBehaviour { id: site; onBuilt: popup.upgrading = false }

    BuildPanel {
        width: popup.contentWidth
        visible: !overview.visible
        level: site.nextLevel
        description: site.description
        benefit: site.nextBenefit
    }

    Stack {
        id: overview

        width: popup.contentWidth
        visible: site.standing && !popup.upgrading

        BuildScene { width: overview.width; sprite: site.sprite }
        Label { width: overview.width; wrap: true; text: site.description; color: Style.softInk }
        BenefitCard { width: overview.width; text: site.benefit }
        Toggle {
            objectName: "AutoTapSwitch"
            width: overview.width
            visible: site.autoTaps
            icon: "icons/auto_tap"
            text: autoTap.statusText
            checked: autoTap.checkerOn
            onClicked: autoTap.OnClick()

            AutoTapChecker { id: autoTap }
        }
        MirrorRow {
            visible: site.trades || site.nextLevel !== ""

            GameButton {
                objectName: "MarketButton"
                width: 410
                visible: site.trades
                color: Style.emerald
                icon: "icons/market"
                text: Loc.Text("Village.Trade")
                onClicked: {
                    popup.Hide();
                    VillageWindows.OpenMarket(popup.building);
                }
            }
            GameButton {
                objectName: "UpgradeButton"
                width: 410
                visible: site.nextLevel !== ""
                icon: "icons/arrow_up"
                text: Loc.Text("Village.Upgrade")
                alert: site.affordable
                onClicked: popup.upgrading = true
            }
        }
    }
}
