/*
 * Fills a chest's popup from its store preset and from the rarest entries of its prize table.
 * Buying from here just opens the product in the store and hides the popup, and a purchase of the
 * same product reported through OnPurchased hides it as well.
 */
#include "store/offers/chests/ChestOfferPopup.h"

#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/offers/chests/ChestPrizes.h"

void ChestOfferPopup::Awake() {
    const PremiumStorePreset& chest = *PremiumShopUtils::Instance()->GetPresetById(productId);
    Present(chest);
    Describe(chest);
    Publish(price_, StoreFeedback::Emeralds(chest.EmeraldsCost()));

    constexpr int kPrizesShown = 5;
    // Filtering and sorting work on this copy, so the loaded table keeps its own order.
    QList<RoulettePrizePreset> prizes = ChestPrizes::Of(productId).objects;
    prizes.removeIf([](const RoulettePrizePreset& prize) { return prize.Weight <= 0; });
    // Lowest weight comes first: weights 40, 0, 5, 20 show the prizes of 5, 20 and 40, the zero
    // having been removed above.
    std::ranges::stable_sort(prizes, {}, &RoulettePrizePreset::Weight);
    QStringList pictures;
    for (const RoulettePrizePreset& prize : prizes.mid(0, kPrizesShown))
        pictures.append(prize.WonSprite());
    Publish(bestPrizes_, pictures);
}

void ChestOfferPopup::OnBuyButtonClick() {
    PremiumStoreInitializer::Instance()->OpenItem(productId, true, true);
    Hide();
}

void ChestOfferPopup::OnPurchased(const QString& id) {
    if (id == productId)
        Hide();
}
