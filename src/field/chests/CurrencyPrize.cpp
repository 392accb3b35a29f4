/*
 * Matches the prize's item by its exact name and adds the prize's count to that balance. The
 * result tells the caller whether anything was paid; on false no balance has changed, and the item
 * is still to be handed out.
 */
#include "field/chests/CurrencyPrize.h"

#include "core/roulette/RoulettePrizes.h"
#include "field/GameController.h"
#include "field/stats/PlayerExperience.h"
#include "items/model/ItemSO.h"
#include "village/VillageProgress.h"

bool PayCurrencyPrize(const RoulettePrizePreset& prize) {
    const QString& name = prize.ItemSo->name;
    if (name == "ExperienceItem") {
        GameController::Instance()->Experience().UpdateLevelExpirience(prize.Count);
    } else if (name == "Goods") {
        VillageProgress::Instance()->AddGoods(prize.Count);
    } else if (name == "Building Blocks") {
        VillageProgress::Instance()->AddBuildingBlocks(prize.Count);
    } else if (name == "Emeralds") {
        VillageProgress::Instance()->AddEmeralds(prize.Count);
    } else {
        return false;
    }
    return true;
}
