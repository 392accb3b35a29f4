/*
 * Presents the archery chest with its price, the crossbow's stats and the chance of each prize.
 * Awake fills everything in from the catalogue and the chest's prize table. Buying first checks
 * for a free chest slot, then passes the purchase to the store and closes the popup.
 */
#include "store/offers/chests/ArcheryChestOfferPopup.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/offers/chests/ChestPrizes.h"
#include "store/pages/ArcheryChestItem.h"

namespace {

const QColor LOW_CHANCE_COLOR = QColor::fromRgbF(0.88F, 0.12F, 0);
const QColor MEDIUM_CHANCE_COLOR = QColor::fromRgbF(1, 0.6F, 0);
const QColor HIGH_CHANCE_COLOR = QColor::fromRgbF(1, 0.84F, 0);
// Both bounds belong to the middle colour: 5 is low, 6 to 10 medium and 11 high.
constexpr int kLowestMediumChance = 6;
constexpr int kHighestMediumChance = 10;

// These figures are for display and are not read from the crossbow itself, so a change to its
// stats has to be repeated here.
constexpr int kCrossbowDamage = 1000;
constexpr int kCrossbowCritDamage = 2000;
constexpr int kCrossbowCritChance = 50;

QColor ChanceColor(int weight) {
    if (weight < kLowestMediumChance)
        return LOW_CHANCE_COLOR;
    return weight <= kHighestMediumChance ? MEDIUM_CHANCE_COLOR : HIGH_CHANCE_COLOR;
}

QString Stat(const QString& key, const QString& value) {
    return Format("{0}: <color=#FF9C00>{1}</color>", Localization::Translate(key), value);
}

} // namespace

void ArcheryChestOfferPopup::Awake() {
    // The catalogue must contain this chest, as the result is used without a test.
    const PremiumStorePreset& chest = *PremiumShopUtils::Instance()->GetPresetById(IAPProductId::archery_chest);
    Present(chest);
    // The purchase below passes the same DISCOUNT, which keeps the price shown and the price asked
    // together. Change both or neither.
    Publish(price_, StoreFeedback::Emeralds(chest.EmeraldsCost(ArcheryChestItem::DISCOUNT)));
    Publish(oldPrice_, StoreFeedback::Emeralds(chest.EmeraldsCost()));
    Publish(damageStat_, Stat("ItemsPopup.Damage", ToText(kCrossbowDamage)));
    Publish(critDamageStat_, Stat("ItemsPopup.CritDamage", ToText(kCrossbowCritDamage)));
    Publish(critChanceStat_, Stat("ItemsPopup.CritChance", TextUtils::GetPercentageValue(kCrossbowCritChance)));
    ListPrizes();
}

void ArcheryChestOfferPopup::ListPrizes() {
    // A copy, so sorting it leaves the chest's own prize order alone.
    QList<RoulettePrizePreset> prizes = ChestPrizes::Of(IAPProductId::archery_chest).objects;
    // Most likely prizes come first, and those of equal weight keep their order from the table.
    std::ranges::stable_sort(prizes, std::greater(), &RoulettePrizePreset::Weight);
    QVariantList lesser;
    for (const RoulettePrizePreset& prize : prizes) {
        // The weight is printed as a percentage just as it is, which is right only while the
        // chest's weights add up to 100.
        const QString chance = TextUtils::GetPercentageValue(prize.Weight);
        // The crossbow has its own place on the popup, so it is kept out of the list of lesser
        // prizes.
        if (prize.Id == "crossbow") {
            Publish(crossbowImage_, prize.WonSprite());
            Publish(crossbowChance_, chance);
        } else {
            lesser.append(QVariantMap{{"prizeImage", prize.WonSprite()},
                                      {"prizeCount", prize.Count},
                                      {"prizeChance", chance},
                                      {"color", ChanceColor(prize.Weight)}});
        }
    }
    Publish(prizes_, lesser);
}

void ArcheryChestOfferPopup::OnBuyButtonClick() {
    // On a full chest the player has been told by now, and the popup stays open for another try.
    if (!StoreFeedback::RequireChestSlots(1))
        return;
    PremiumStoreInitializer::Instance()->OnEmeraldsPremiumPurchase(IAPProductId::archery_chest,
                                                                   ArcheryChestItem::DISCOUNT);
    // Closes without waiting for the outcome of the purchase.
    Hide();
}

void ArcheryChestOfferPopup::OnPurchased(const QString& id) {
    // Also closes the popup when the same chest is bought elsewhere.
    if (id == IAPProductId::archery_chest)
        Hide();
}
