/*
 * Turns a skin's bonus into a change of the stat that its type names, spread over the player, the
 * village, the monsters, the contracts and the enchanting menu. Putting on and taking off share
 * one switch, so the two directions cannot name different stats. Most kinds add a signed value,
 * and a few set a flag or a chance outright. Nothing here remembers what is applied, so each equip
 * must be matched by one unequip with the same bonus.
 */
#include "collections/skins/SkinsEffects.h"

#include "field/GameController.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "field/stats/StatChange.h"
#include "items/enchanting/EnchantingMenu.h"
#include "quests/contracts/ContractsController.h"
#include "village/VillageProgress.h"

namespace {

using namespace StatChange;

void Apply(const ItemBonus& bonus, bool worn) {
    using Bonus = ItemBonus::BonusType;
    // These three are fetched for every kind of bonus, so all of them must exist even when the
    // bonus touches just one.
    PlayerStats& stats = GameController::Instance()->Stats();
    VillageProgress& village = *VillageProgress::Instance();
    MonstersController& monsters = *MonstersController::Instance();
    // A bonus of 5 adds 5 when put on and -5 when taken off, which brings the stat back. Equipping
    // twice in a row would leave 10.
    const float value = worn ? bonus.value : -bonus.value;

    switch (bonus.type) {
    case Bonus::Damage:
        return Add("SkinDamage updated to {0}", stats, &PlayerStats::SkinDamage, &PlayerStats::SetSkinDamage, value);
    case Bonus::RandomBoxProbability:
        return Add("RandomBoxProbBonus updated to {0}", stats.RandomBoxProbBonus, value);
    case Bonus::AddEmeralds:
        return Add("AdditionalEmeralds updated to {0}", stats.AdditionalEmeralds, value);
    case Bonus::ReduceMeltingTime:
        return Add("ReduceMeltingPercentage updated to {0}", stats.ReduceMeltingPercentage, value);
    case Bonus::AdditionalGoodsBonus:
        return Add("AdditionalGoodsBonus updated to {0}", village.additionalGoodsBonus, value);
    case Bonus::DecreaseBuildingCost:
        return Add("BuildingCostBonus updated to {0}", village, &VillageProgress::BuildingCostBonus,
                   &VillageProgress::SetBuildingCostBonus, value);
    case Bonus::DoubleTapChance:
        return Add("DoubleTapChance updated to {0}", stats.DoubleTapChance, value);
    case Bonus::DecreaseContractDelay:
        return Add("ContractWaitingDelay updated to {0}", *ContractsController::Instance(),
                   &ContractsController::ContractWaitingDelay, &ContractsController::SetContractWaitingDelay, value);
    case Bonus::DecreaseEnchantCost:
        // The stat is the cost itself, so the sign is turned: a bonus of 2 changes it by -2 when
        // worn and by +2 when taken off.
        return Add("levelCost updated to {0}", EnchantingMenu::Instance()->levelCost, -value);
    case Bonus::OneHitWinChance:
        return Add("OneHitWinChance updated to {0}", stats.OneHitWinChance, value);
    case Bonus::IncreaseMonsterProbability:
        // The bonus replaces the chance instead of adding to it. Taking it off goes back to the
        // constant, not to whatever chance was set before.
        monsters.SetMonsterSpawnChance(worn ? bonus.value : MonstersController::kSpawnChance);
        return Report("defaultSpawnChance updated to {0}", monsters.MonsterSpawnChance());
    case Bonus::AdditionalBlockEvery5:
        return Add("AdditionalBlockEvery5 updated to {0}", stats, &PlayerStats::AdditionalBlockEvery5,
                   &PlayerStats::SetAdditionalBlockEvery5, value);
    case Bonus::RandomChestEmeraldsDrop:
        // A switch, not an amount: `bonus.value` plays no part.
        return Set("RandomChestEmeraldsDrop updated to {0}", stats.RandomChestEmeraldsDrop, worn);
    case Bonus::EmeraldsOnGatherBonus:
        return Add("EmeraldsOnGatherBonus updated to {0}", village.emeraldsOnGatherBonus, value);
    case Bonus::ChestEmeraldsDrop:
        return Set("ChestEmeraldsDrop updated to {0}", stats.ChestEmeraldsDrop, worn);
    case Bonus::IncreaseBlockDropLevel:
        return Add("IncreaseBlockDropLevel updated to {0}", stats.IncreaseBlockDropLevel, value);
    case Bonus::MonsterWinRewardPerc:
        return Add("MonsterWinRewardPerc updated to {0}", stats.MonsterWinRewardPerc, value);
    default:
        // The other kinds are for equipment.
        return;
    }
}

} // namespace

// A skin without a bonus passes through with no effect, so callers need not check.
void SkinsEffects::EquipSkin(const std::optional<ItemBonus>& bonus) {
    if (bonus)
        Apply(*bonus, true);
}

void SkinsEffects::UnequipSkin(const std::optional<ItemBonus>& bonus) {
    if (bonus)
        Apply(*bonus, false);
}
