/*
 * Prices one island in emeralds, sends the purchase to the store and hides once that island is
 * bought.
 */
#include "store/purchase/IslandBuyHelper.h"

#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"

void IslandBuyHelper::OnEnable() {
    ProductPopup::OnEnable();
    // The id must name a known preset before the popup is enabled.
    const PremiumStorePreset& island = *PremiumShopUtils::Instance()->GetPresetById(id);
    Present(island);
    Describe(island);
    Publish(price_, StoreFeedback::Emeralds(island.EmeraldsCost()));
}

void IslandBuyHelper::OnClick() {
    PremiumStoreInitializer::Instance()->OnEmeraldsPremiumPurchase(id, 0);
}

void IslandBuyHelper::OnPurchased(const QString& boughtId) {
    if (boughtId == id)
        Hide();
}
