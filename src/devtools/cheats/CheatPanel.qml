import QtQuick
import Delvewick.Ui
import Delvewick.Core
import Delvewick.Devtools

PopupFrame {
    id: popup

    readonly property real tabWidth: (contentWidth - 3 * Style.gapSmall) / 4

    component Amount: NumberInput { value: 1; to: 999999999 }

    function levels(highest: int): var {
        return Array.from({ length: highest + 1 }, (_, level) => "Level " + level);
    }

    title: "Cheats"
    tall: true
    stretch: pages

    GridstashCheatMenu { id: cheats }

    TabStrip {
        objectsToSwap: [chestPage, fieldPage, villagePage, morePage]

        StripTab { objectName: "ChestCheats"; width: popup.tabWidth; text: "Chest"; icon: "icons/chest" }
        StripTab { objectName: "FieldCheats"; width: popup.tabWidth; text: "Field"; icon: "icons/monster" }
        StripTab { objectName: "VillageCheats"; width: popup.tabWidth; text: "Village"; icon: "icons/village" }
        StripTab { objectName: "MoreCheats"; width: popup.tabWidth; text: "More"; icon: "icons/store" }
    }
    Item {
        id: pages

        width: popup.contentWidth

        ScrollView {
            id: chestPage

            anchors.fill: parent

            ToolCard {
                id: balances

                width: chestPage.rowWidth
                title: "Balances"

                DropDown {
                    objectName: "ResourcesDropdown"
                    width: balances.whole
                    options: cheats.resourcesDropdown
                    onPicked: index => cheats.SetResource(index)
                }
                Amount {
                    objectName: "ResourceAmount"
                    width: balances.half
                    from: -to
                    onEdited: cheats.SetResourceAmount(text)
                }
                ToolButton { objectName: "AddResource"; text: "Add"; onClicked: cheats.AddResource() }
            }
            ToolCard {
                id: items

                width: chestPage.rowWidth
                title: "Items"

                DropDown {
                    objectName: "ItemsDropdown"
                    width: items.whole
                    options: cheats.itemsDropdown
                    onPicked: index => cheats.SetItem(index)
                }
                Amount { objectName: "ItemAmount"; width: items.half; onEdited: cheats.SetAmount(text) }
                ToolButton { objectName: "GenerateItem"; text: "Add"; onClicked: cheats.GenerateItem() }
            }
            ToolCard {
                id: gear

                width: chestPage.rowWidth
                title: "Gear and blocks"

                DropDown {
                    objectName: "ArmorDropdown"
                    width: gear.half
                    options: cheats.armorDropdown
                    onPicked: index => cheats.SetArmorItem(index)
                }
                ToolButton { objectName: "GenerateArmorItem"; text: "Add gear"; onClicked: cheats.GenerateArmorItem() }
                DropDown {
                    objectName: "BlocksDropdown"
                    width: gear.half
                    options: cheats.blocksDropdown
                    onPicked: index => cheats.SetBlock(index)
                }
                ToolButton { objectName: "GenerateBlock"; text: "Add block"; onClicked: cheats.GenerateBlock() }
                ToolButton {
                    objectName: "CleanInventory"
                    text: "Empty the chest and take off the gear"
                    width: gear.whole
                    color: Style.coral
                    onClicked: cheats.CleanInventory()
                }
            }
        }
        ScrollView {
            id: fieldPage

            anchors.fill: parent
            visible: false

            ToolCard {
                id: monsters

                width: fieldPage.rowWidth
                title: "Monsters"

                DropDown {
                    objectName: "MonstersDropdown"
                    width: monsters.half
                    options: cheats.monstersDropdown
                    onPicked: index => cheats.SetMonster(index)
                }
                ToolButton { objectName: "SpawnMonster"; text: "Fight"; onClicked: cheats.SpawnMonster() }
                Amount {
                    objectName: "MonstersAmount"
                    width: monsters.half
                    from: -to
                    onEdited: cheats.SetMonstersAmount(text)
                }
                ToolButton { objectName: "KillMonster"; text: "Count kills"; onClicked: cheats.KillMonster() }
            }
            ToolCard {
                width: fieldPage.rowWidth
                title: "Drop a chest"

                ToolButton { objectName: "SpawnMysteryChest"; text: "Mystery"; onClicked: cheats.SpawnMysteryChest() }
                ToolButton {
                    objectName: "SpawnDragonSlayerChest"
                    text: "Dragonslayer"
                    onClicked: cheats.SpawnDragonSlayerChest()
                }
                ToolButton { objectName: "SpawnSkinChest"; text: "Skin"; onClicked: cheats.SpawnSkinChest() }
                ToolButton {
                    objectName: "SpawnRewardedChest"
                    text: "Rewarded"
                    onClicked: cheats.SpawnRewardedChest()
                }
            }
            ToolCard {
                id: reminder

                width: fieldPage.rowWidth
                title: "Reminder, in minutes"

                Amount {
                    objectName: "NotificationTime"
                    width: reminder.half
                    onEdited: cheats.SetNotificationTime(text)
                }
                ToolButton { objectName: "AddNotification"; text: "Schedule"; onClicked: cheats.AddNotification() }
            }
        }
        ScrollView {
            id: villagePage

            anchors.fill: parent
            visible: false

            ToolCard {
                id: buildings

                width: villagePage.rowWidth
                title: "Buildings"

                DropDown {
                    objectName: "VillageDropdown"
                    width: buildings.whole
                    options: cheats.villageDropdown
                    onPicked: index => cheats.SetBuilding(index)
                }
                DropDown {
                    objectName: "BuildingLevel"
                    width: buildings.half
                    options: popup.levels(2)
                    onPicked: index => cheats.SetBuildingLevel(index)
                }
                ToolButton { objectName: "SetBuildingLevel"; text: "Set level"; onClicked: cheats.SetBuildingLevel() }
            }
            ToolCard {
                id: collectibles

                width: villagePage.rowWidth
                title: "Collectible buildings"

                DropDown {
                    objectName: "CollectibleVillageDropdown"
                    width: collectibles.whole
                    options: cheats.collectibleVillageDropdown
                    onPicked: index => cheats.SetCollectibleBuilding(index)
                }
                DropDown {
                    objectName: "CollectibleBuildingLevel"
                    width: collectibles.half
                    options: popup.levels(9)
                    onPicked: index => cheats.SetCollectibleBuildingLevel(index)
                }
                ToolButton {
                    objectName: "SetCollectibeBuildingLevel"
                    text: "Set level"
                    onClicked: cheats.SetCollectibeBuildingLevel()
                }
            }
            ToolCard {
                id: contracts

                width: villagePage.rowWidth
                title: "Contracts"

                ToolButton {
                    objectName: "NextSimpleContract"
                    text: "Next simple"
                    onClicked: cheats.NextSimpleContract()
                }
                ToolButton {
                    objectName: "NextComplexContract"
                    text: "Next complex"
                    onClicked: cheats.NextComplexContract()
                }
                ToolButton {
                    objectName: "SkipContractWaitingTime"
                    text: "Skip the wait"
                    width: contracts.whole
                    onClicked: cheats.SkipContractWaitingTime()
                }
            }
        }
        ScrollView {
            id: morePage

            anchors.fill: parent
            visible: false

            ToolCard {
                id: offers

                width: morePage.rowWidth
                title: "Offers"

                DropDown {
                    objectName: "OffersDropdown"
                    width: offers.whole
                    options: cheats.offersDropdown
                    onPicked: index => cheats.SetOffer(index)
                }
                ToolButton {
                    objectName: "SpawnOffer"
                    text: "Show"
                    width: offers.whole
                    onClicked: cheats.SpawnOffer()
                }
                ToolButton { objectName: "OpenAdsSale"; text: "Remove-ads sale"; onClicked: cheats.OpenAdsSale() }
                ToolButton {
                    objectName: "SuperSaleResetIaps"
                    text: "Renew super sale"
                    onClicked: cheats.SuperSaleResetIaps()
                }
            }
            ToolCard {
                id: album

                width: morePage.rowWidth
                title: "Album and quests"

                DropDown {
                    objectName: "CollectionsDropdown"
                    width: album.half
                    options: cheats.collectionsDropdown
                    onPicked: index => cheats.SetCollection(index)
                }
                ToolButton { objectName: "OpenCollection"; text: "Open"; onClicked: cheats.OpenCollection() }
                ToolButton {
                    objectName: "OpenQuests"
                    text: "Open all quests"
                    width: album.whole
                    onClicked: cheats.OpenQuests()
                }
            }
            ToolCard {
                width: morePage.rowWidth
                title: "Skins"

                ToolButton { objectName: "OpenAllSkins"; text: "Open all"; onClicked: cheats.OpenAllSkins() }
                ToolButton {
                    objectName: "SkipSkinEventWaitingTime"
                    text: "Skip the wait"
                    onClicked: cheats.SkipSkinEventWaitingTime()
                }
            }
        }
    }
}
