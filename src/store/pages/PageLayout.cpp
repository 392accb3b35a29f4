/*
 * Turns the catalogue of one tab into the lines of a store page. A first pass notes the positions
 * reserved for big cells and queues the big products that still earn one, judged by ownership,
 * progress and remote features. A second pass walks the tab in order, hands queued products to the
 * big positions and joins the others two by two.
 */
#include "store/pages/PageLayout.h"

#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/offers/OffersState.h"

namespace {

// Any requested product already switches advertisements off.
bool IsSpentAdsRemoval(const PremiumStorePreset& preset) {
    const UserProgress& progress = *UserProgress::Current();
    return preset.id == IAPProductId::off_ads && (progress.IsItemPurchased(preset.id) || progress.ValuablePurchase());
}

bool DeservesBigCell(const PremiumStorePreset& preset) {
    const QString& id = preset.id;
    const FeaturesState& features = *FeaturesState::Instance();
    const int level = MergeController::Instance()->MaxOpenLevel();
    if (id == IAPProductId::impr_brewing || id == IAPProductId::impr_furnace || id == IAPProductId::dragonslayer_chest)
        return !UserProgress::Current()->IsItemPurchased(id);
    if (id == IAPProductId::alchemy_chest)
        return features.AlchemyChestOn() && level >= features.AlchemyChestLvlStart();
    if (id == IAPProductId::craftsman_chest)
        return features.CraftsmanChestOn() && level >= features.CraftsmanChestLvlStart();
    if (id == IAPProductId::archery_chest) {
        const OffersState& offers = *OffersState::Instance();
        return !features.ArcheryChestOff() && offers.ArcheryOfferSeen() && !offers.CrossbowReceived();
    }
    return !IsSpentAdsRemoval(preset);
}

} // namespace

// Big products are a queue that fills the big positions in turn, so the rest move up when one is sold out.
QList<PageLayout::Line> PageLayout::Of(ShopTab tab) {
    QList<PremiumStorePreset*> presets = PremiumShopUtils::Instance()->GetAllPresets();
    presets.removeIf([&](const PremiumStorePreset* preset) { return preset->tab != tab; });

    QList<int> bigPositions;
    QList<const PremiumStorePreset*> candidates;
    for (const PremiumStorePreset* preset : presets) {
        if (preset->premiumStoreStampformSize != PremiumStoreStampformSize::Big)
            continue;
        // Ends the scan rather than skipping one product, so big products after it give no
        // position and no candidate.
        if (preset->IsInvisibleInStore)
            break;
        // Reserved even if the product itself is refused below. The index is matched against
        // places in the filtered list, where variants and invisible products count too.
        bigPositions.append(preset->index);
        if (DeservesBigCell(*preset))
            candidates.append(preset);
    }

    QList<Line> lines;
    std::optional<qsizetype> openPair;
    for (int position = 0; position < presets.size(); ++position) {
        const PremiumStorePreset* preset = presets[position];
        if (preset->IsVariant() || preset->IsInvisibleInStore || IsSpentAdsRemoval(*preset))
            continue;
        if (bigPositions.contains(position)) {
            // With big positions 0, 1 and 4 and the furnace product at 0 already owned, the other
            // two move to 0 and 1, and 4 adds no line.
            if (candidates.isEmpty())
                continue;
            const PremiumStorePreset* big = candidates.takeFirst();
            // The archery chest gets its own shape only as the last one in the queue.
            const bool archery = candidates.isEmpty() && big->id == IAPProductId::archery_chest;
            lines.append({archery ? Shape::ArcheryChest : Shape::Big, big});
        } else if (openPair) {
            // openPair is an index because append may move the lines, and a big line may stand
            // between the two halves. Clearing it lets the next product open a new pair.
            lines[*std::exchange(openPair, std::nullopt)].second = preset;
        } else {
            openPair = lines.size();
            lines.append({Shape::Pair, preset});
        }
    }
    return lines;
}
