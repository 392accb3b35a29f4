import QtQuick
import Delvewick.Field

// What goes on around the field, and goes on while the village hides it: monsters, event chests, boosts, the mine and
// energy.
Item {
    readonly property alias fight: fight
    readonly property alias monsters: monsters
    readonly property alias bow: bow
    readonly property alias boosts: boosts
    readonly property alias energy: energy
    property alias hitPool: monsters.hitPool
    property alias villageButton: monsters.villageButton

    MonsterFight { id: fight }
    MonstersController { id: monsters; rewardOffer: rewardPopup.offer }
    ShotButtonController { id: bow }
    MysteryChestController {}
    RewardedChestController {}
    DamagedChestController { sword: "Items/Netherite Sword"; pickaxe: "Items/Netherite Pickaxe" }
    BoostController { id: boosts }
    EnergyController { id: energy }

    MonsterRewardPopup { id: rewardPopup }
    BoostPopup { controller: boosts }
    MinePopup {}
}
