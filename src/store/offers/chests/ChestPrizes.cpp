/*
 * Picks a chest's prize table by product id and gives each prize the weight found for it in the
 * remote configuration.
 */
#include "store/offers/chests/ChestPrizes.h"

#include "core/remote/SkyconfInitializer.h"
#include "store/catalogue/IAPProductId.h"

namespace {

const RoulettePrizesCollection& Weighted(const QString& path,
                                         int (SkyconfInitializer::*weightOf)(const QString&) const) {
    // The weights are written into the loaded asset itself, and the reference returned points
    // there, so callers must not treat it as their own copy.
    RoulettePrizesCollection& prizes = *Assets::Load<RoulettePrizesCollection>(path);
    for (RoulettePrizePreset& prize : prizes.objects)
        prize.Weight = std::invoke(weightOf, SkyconfInitializer::Instance(), prize.Id);
    return prizes;
}

} // namespace

const RoulettePrizesCollection& ChestPrizes::Of(const QString& productId) {
    if (productId == IAPProductId::alchemy_chest)
        return Weighted("Roulettes/AlchemyChest", &SkyconfInitializer::GetAlchemyChestPrizeWeight);
    if (productId == IAPProductId::craftsman_chest)
        return Weighted("Roulettes/CraftsmanChest", &SkyconfInitializer::GetCraftChestPrizeWeight);
    // Any id other than the two above gets the archery table.
    return Weighted("Roulettes/ArcheryChest", &SkyconfInitializer::GetArcheryChestPrizeWeight);
}
