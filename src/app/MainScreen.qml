import QtQuick
import Delvewick.Engine
import Delvewick.Quests
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Field
import Delvewick.Village
import Delvewick.Items
import Delvewick.Collections
import Delvewick.Store
import Delvewick.Tutorials
import Delvewick.App

// Who exists on the main screen, and in what order they wake.
Item {
    id: screen

    readonly property GameController game: fieldSystems.game
    // 0 on a 16:9 screen, 1 on a 21:9 one.
    readonly property real tallness: (height - 1920) / 600

    objectName: "MainScreen"
    anchors.fill: parent

    ThemedStyle {}

    // The systems: controllers and kept popups, which stay active in the village. They wake from the top down.

    // Village progress and bonuses, ahead of the feature switches that refund into them.
    VillageSystems { village: village }

    // Feature switches, ahead of the store that reads them.
    FeaturesController {}

    // The chest, equipment, potions and workshops.
    ItemsSystems { id: items }

    // Monsters, field chests, boosts, the mine and energy.
    FieldLifeSystems { id: life; hitPool: monsterView.hitPool; villageButton: villageButton.button }

    // Quests and contracts.
    QuestSystems { id: quests }

    // Collections and skins.
    CollectionSystems { id: collections; character: items.character }

    // The store, sales and offers.
    StoreSystems { id: store }

    // The field itself wakes last, since loading it calls on all of the above.
    FieldSystems {
        id: fieldSystems

        game.tapButton: tapButton
        game.chestButton: chestButton
        game.fieldTransform: field
        game.onTutorialDue: walkthroughs.firstRun.StartTutorial()
        game.onTutorialCleared: walkthroughs.firstRun.Clear()
    }

    // The quarry: everything that the village hides.
    Item {
        id: quarry

        objectName: "Quarry"
        anchors.fill: parent
        visible: !screen.game.inVillage

        AutoTapController {
            blockerPopups: [
                "MonsterRewardPopup", "EnergyRefillButtonsPopup", "EnergyRefillWindowPopup", "PurchaseSubscriptionPopup",
                "MinePopup", "InventoryPopup", "WorkbenchPopup", "OvenPopup", "BrewingStandPopup", "EnchantmentTablePopup"
            ]
        }

        Picture {
            // A tall screen sees it a little larger, which keeps the rock out of the village's streets.
            y: -0.45 * (2520 - screen.height)
            width: parent.width
            height: 2520 + 220 * Math.max(0, screen.tallness)
            fit: Picture.Cover
            sprite: Style.dark ? "backdrops/quarry_night" : "backdrops/quarry_day"
        }

        // The balances, each 84 high.
        MirrorRow {
            id: balances

            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Style.gapSmall }
            height: Style.touch
            spacing: Style.gapSmall

            Counter {
                objectName: "Coins"
                width: 310
                icon: "icons/coin"
                text: coins.text

                CoinsCounter { id: coins }
            }

            BricksShopButton {}
            EmeraldsShopButton {}

            IconButton {
                objectName: "OptionsButton"
                icon: "icons/settings"
                onClicked: {
                    Popups.Show("OptionsPopup");
                    Ads.ShowInterstitial("MenuButton");
                }
            }
        }

        // Income and experience.
        MirrorRow {
            id: progress

            anchors { top: balances.bottom; left: balances.left; right: balances.right; topMargin: -Style.gapSmall }
            height: 96
            spacing: Style.gapSmall
            stretch: experienceBar

            IncomeCounter { width: 310 }
            ExperienceBar { id: experienceBar; experience: screen.game.experience }
        }

        // Things to do, each a button 140 high: tasks, contracts, boosts.
        MirrorRow {
            id: errands

            z: contractsButton.showsNotice ? 1 : 0
            x: Loc.rightToLeft ? parent.width - width - Style.gap : Style.gap
            anchors { top: progress.bottom; topMargin: Style.gapSmall + screen.tallness * Style.gap }
            height: 140
            spacing: Style.gapSmall

            IconButton {
                objectName: "TasksButton"
                size: 140
                icon: "icons/tasks"
                text: Loc.Text("Quest.Title")
                alert: quests.tasksAlert
                onClicked: quests.showTasks()
            }

            ContractsButton { id: contractsButton; alert: quests.contractsAlert; onClicked: quests.showContracts() }

            // Boosts.
            BoostButton { controller: life.boosts }
        }

        // The sale corner, up to 520 wide and 140 high: the sale badge and the way into the store.
        MirrorRow {
            id: saleCorner

            x: Loc.rightToLeft ? Style.gap : parent.width - width - Style.gap
            y: errands.y
            height: errands.height

            SaleBadge { sales: store.sales; onClicked: store.openSale() }
        }

        // The end of the experience bar, where developer builds put a button.
        Item {
            anchors.verticalCenter: progress.verticalCenter
            x: Loc.rightToLeft ? 70 : parent.width - 70

            DeveloperSlot {}
        }

        // Under the thumb. Like the field, it is never mirrored.
        Item {
            id: thumbZone

            anchors { left: parent.left; right: parent.right; bottom: barPlace.top }
            height: 400 + screen.tallness * 130

            // The rock, and the monster that takes its place. The monster's health bar goes along the top edge.
            Item {
                id: tapPlace

                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
                anchors.bottomMargin: Style.gap
                width: 480

                TapButton { id: tapButton; anchors.fill: parent; mining: screen.game.mining }
            }

            MonsterView { id: monsterView; anchors.fill: tapPlace; fight: life.fight; monsters: life.monsters }

            EnergyBar {
                energy: life.energy
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 440
                height: 64
            }

            StatLabels {
                anchors { horizontalCenter: chestButton.horizontalCenter; bottom: chestButton.top }
                anchors.bottomMargin: Style.gapSmall
                stats: screen.game.stats
            }

            ChestButton {
                id: chestButton

                drops: screen.game.drops
                alert: collections.skinsAlert
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: Style.margin; bottomMargin: Style.gap }
                onClicked: Popups.Show("InventoryPopup")
            }

            IconButton {
                id: shopPlace

                objectName: "StoreButton"
                icon: "icons/shop"
                text: Loc.Text("StorePopup.Button")
                alert: store.blockShop.shop.alertIcon
                size: 170
                anchors { right: parent.right; bottom: chestButton.bottom; rightMargin: Style.margin }
                onClicked: store.blockShop.Show()
            }

            BowButton {
                bow: life.bow
                anchors { horizontalCenter: shopPlace.horizontalCenter; bottom: shopPlace.top }
                anchors.bottomMargin: Style.gapSmall
                width: 160
                height: 160
            }
        }

        // The sliding bar: workbench, furnace, village, collections, then the mine, brewing and enchanting.
        ButtonBar {
            id: barPlace

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 200

            IconButton {
                objectName: "WorkbenchButton"
                size: barPlace.buttonSize
                icon: "icons/workbench"
                text: Loc.Text("Workbench.Title")
                onClicked: Popups.Show("WorkbenchPopup")
            }

            FurnaceButton { furnace: items.furnace; noticeBase: barPlace }

            VillageButton { id: villageButton; size: barPlace.buttonSize }

            AlbumButton { bar: barPlace; alert: collections.albumAlert }

            StationButton {
                item: "MineButton"
                icon: "icons/mine"
                text: Loc.Text("Stations.Mine")
                noticeBase: barPlace
                onClicked: Popups.Show("MinePopup")
            }

            StationButton {
                item: "BrewingStandButton"
                icon: "icons/brewing"
                improvedIcon: "icons/brewing_premium"
                text: Loc.Text("Stations.Brewing")
                alert: items.brewingStand.alert
                noticeBase: barPlace
                onClicked: Popups.Show("BrewingStandPopup")
            }

            StationButton {
                item: "EnchantmentTableButton"
                icon: "icons/enchanting"
                text: Loc.Text("Enchanting.Enchant")
                noticeBase: barPlace
                onClicked: Popups.Show("EnchantmentTablePopup")
            }
        }

        // Tiles and blocks. It comes last so that a dragged block passes over everything else.
        Item {
            id: field

            objectName: "Field"
            anchors { top: errands.bottom; bottom: thumbZone.top; horizontalCenter: parent.horizontalCenter }
            anchors { topMargin: 32; bottomMargin: 32 }
            width: 960
        }
    }

    // The village, which fills the screen. Showing it calls the field's OnVillageEnable, which hides the quarry.
    VillageScreen {
        id: village

        balances: [BricksShopButton {}, EmeraldsShopButton {}]

        SkinEvent { map: village.map }
        VillageTutorialController { screen: village; splineSnapping: village.rail }
    }

    // The guide says one thing at a time.
    RatingMessage { opacity: walkthroughs.speaking ? 0 : 1 }

    // The walkthroughs' overlays, over both views and under the popups.
    Walkthroughs { id: walkthroughs; quarry: quarry; buttonBar: barPlace.scroller }
}
