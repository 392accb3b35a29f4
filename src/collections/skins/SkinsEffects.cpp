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
    PlayerStats& stats = GameController::Instance()->Stats();
    VillageProgress& village = *VillageProgress::Instance();
    MonstersController& monsters = *MonstersController::Instance();
    const float value = worn ? bonus.value : -bonus.value;

    switch (bonus.type) {
    case Bonus::Damage:
        return Add("SkinDamage", stats, &PlayerStats::SkinDamage, &PlayerStats::SetSkinDamage, value);
    case Bonus::RandomBoxProbability:
        return Add("RandomBoxProbBonus", stats.RandomBoxProbBonus, value);
    case Bonus::AddEmeralds:
        return Add("AdditionalEmeralds", stats.AdditionalEmeralds, value);
    case Bonus::ReduceMeltingTime:
        return Add("ReduceMeltingPercentage", stats.ReduceMeltingPercentage, value);
    case Bonus::AdditionalGoodsBonus:
        return Add("AdditionalGoodsBonus", village.additionalGoodsBonus, value);
    case Bonus::DecreaseBuildingCost:
        return Add("BuildingCostBonus", village, &VillageProgress::BuildingCostBonus,
                   &VillageProgress::SetBuildingCostBonus, value);
    case Bonus::DoubleTapChance:
        return Add("DoubleTapChance", stats.DoubleTapChance, value);
    case Bonus::DecreaseContractDelay:
        return Add("ContractWaitingDelay", *ContractsController::Instance(), &ContractsController::ContractWaitingDelay,
                   &ContractsController::SetContractWaitingDelay, value);
    case Bonus::DecreaseEnchantCost:
        return Add("levelCost", EnchantingMenu::Instance()->levelCost, -value);
    case Bonus::OneHitWinChance:
        return Add("OneHitWinChance", stats.OneHitWinChance, value);
    case Bonus::IncreaseMonsterProbability:
        monsters.SetMonsterSpawnChance(worn ? bonus.value : MonstersController::kSpawnChance);
        return Report("defaultSpawnChance", monsters.MonsterSpawnChance());
    case Bonus::AdditionalBlockEvery5:
        return Add("AdditionalBlockEvery5", stats, &PlayerStats::AdditionalBlockEvery5,
                   &PlayerStats::SetAdditionalBlockEvery5, value);
    case Bonus::RandomChestEmeraldsDrop:
        return Set("RandomChestEmeraldsDrop", stats.RandomChestEmeraldsDrop, worn);
    case Bonus::EmeraldsOnGatherBonus:
        return Add("EmeraldsOnGatherBonus", village.emeraldsOnGatherBonus, value);
    case Bonus::ChestEmeraldsDrop:
        return Set("ChestEmeraldsDrop", stats.ChestEmeraldsDrop, worn);
    case Bonus::IncreaseBlockDropLevel:
        return Add("IncreaseBlockDropLevel", stats.IncreaseBlockDropLevel, value);
    case Bonus::MonsterWinRewardPerc:
        return Add("MonsterWinRewardPerc", stats.MonsterWinRewardPerc, value);
    default:
        // The other kinds are for equipment.
        return;
    }
}

} // namespace

void SkinsEffects::EquipSkin(const std::optional<ItemBonus>& bonus) {
    if (bonus)
        Apply(*bonus, true);
}

void SkinsEffects::UnequipSkin(const std::optional<ItemBonus>& bonus) {
    if (bonus)
        Apply(*bonus, false);
}
