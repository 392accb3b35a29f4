/*
 * Prices the brick offers and sells them through one shared catalogue entry. SetOffer writes the
 * price and amount into that entry and onto the popup, then Open shows the window. OnBuyClick
 * hands the same entry to the store, so the player buys what was set last.
 */
#include "store/offers/bricks/BlocksOfferPopups.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/random/RandomUtils.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Saturating.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"

namespace {

// Both popups share this entry, and what is written to it stays until the next SetOffer.
PremiumStorePreset* Offer() {
    return PremiumShopUtils::Instance()->GetPresetById(IAPProductId::building_blocks_offer);
}

int Scaled(int value, float factor) {
    // The cast drops the fraction, so 19.8 becomes 19.
    return static_cast<int>(static_cast<float>(value) * factor);
}

} // namespace

void BlocksOfferPopup::SetOffer(int emeraldsPrice, int blocksAmount) {
    // Written first, because Present and Describe below are given this entry. It must already hold
    // at least one item, whose count is replaced.
    Offer()->PriceRU = static_cast<float>(emeraldsPrice);
    Offer()->Items[0].Count = blocksAmount;
    Present(*Offer());
    Describe(*Offer());
    Publish(price_, StoreFeedback::Emeralds(emeraldsPrice));
}

void BlocksOfferPopup::Open(EmeraldsBuyMode mode, int reportedNumber, const QString& name) {
    mode_ = mode;
    reportedNumber_ = reportedNumber;
    buildingName = name;
    Window()->Show();
    Report("Shown");
}

void BlocksOfferPopup::OnBuyClick() {
    PremiumStoreInitializer::Instance()->OnBricksOfferPurchase(Offer(), mode_);
    Report("Accepted");
}

void BlocksOfferPopup::OnPurchased(const QString& id) {
    // Other purchases may be announced while the popup is open; they leave it as it is.
    if (id == IAPProductId::building_blocks_offer)
        Close("Bought");
}

void BlocksOfferPopup::Close(const char* state) {
    Hide();
    Report(state);
}

void BlocksOfferPopup::Report(const char* state) const {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BuildingBlocksOffer,
                                 {{"State", state}, {"Number", reportedNumber_}, {"Structure", buildingName}});
}

void BlocksOfferPopup1::Show(double coefficient, int mode, const QString& name) {
    constexpr int bricksAmount = 100;
    // Taken from the store's regular brick product, since the offer's own price is overwritten by
    // SetOffer.
    const int fullPrice = PremiumStoreInitializer::Instance()->GetEmeraldsPrice(IAPProductId::building_blocks);
    // Mode 0 ignores the coefficient, and a negative one counts as 0. With a full price of 50, a
    // coefficient of 0.8 gives a price of 40 and a discount of 20 percent.
    const double share = mode == 0 ? 1 : std::max(coefficient, 0.0);
    SetOffer(Saturated<int>(share * fullPrice), bricksAmount);
    if (share < 1) {
        Publish(oldPrice_, StoreFeedback::Emeralds(fullPrice));
        Publish(discount_, TextUtils::GetPercentageValueWithMinus(qRound(100 - share * 100)));
    }

    // One dimmer is enough: the building's own popup gives up its own meanwhile.
    if (Popup* lastPopup = Popups::LastShown(); lastPopup && lastPopup->HasOverlay()) {
        // Done only for a popup that has a dimmer, so that hiding this window does not give one to
        // a popup that had none.
        lastPopup->SetOverlay(false);
        Window()->OnHidden.Add(lastPopup, [lastPopup] { lastPopup->SetOverlay(true); });
    }
    // Comes last, because once this window is open the popup shown last could be this one.
    Open(mode != 0 ? EmeraldsBuyMode::Inplace : EmeraldsBuyMode::Shop, bricksAmount, name);
}

BlocksOfferPopup2::Tiers BlocksOfferPopup2::TiersFor(int totalBricks) {
    const auto tier = [](int price, int bricks) {
        return BlockOffer{RandomUtils::RoundDown(price), RandomUtils::RoundDown(bricks)};
    };
    const int half = totalBricks / 2;
    // For 100 bricks, before rounding down, the sizes are 50 bricks for 100 emeralds, 100 for 180,
    // 150 for 240 and 200 for 280. A brick thus costs 2, 1.8, 1.6 and 1.4 emeralds.
    return {tier(totalBricks, half), tier(Scaled(2 * totalBricks, 0.9F), totalBricks),
            tier(Scaled(3 * totalBricks, 0.8F), 3 * half), tier(Scaled(4 * totalBricks, 0.7F), 2 * totalBricks)};
}

void BlocksOfferPopup2::Show(int totalBricks, const QString& name) {
    // Below this the smallest size would round to no bricks at all.
    constexpr int kSmallestBuilding = 12;
    _blockOffers = TiersFor(std::max(totalBricks, kSmallestBuilding));
    QList<int> amounts;
    for (const BlockOffer& offer : _blockOffers)
        amounts.append(offer.blocksAmount);
    Publish(offers_, amounts);
    // Puts the smallest size into the catalogue before the window opens, so there is something to
    // buy without picking first.
    PickOffer(0);
    Open(EmeraldsBuyMode::Inplace, totalBricks, name);
}

void BlocksOfferPopup2::PickOffer(int tier) {
    constexpr std::array kOldPriceFactors{1.0F, 1.1F, 1.25F, 1.4F};
    // The tier must be 0 to 3; at() throws for any other, before anything is published.
    const BlockOffer& offer = _blockOffers.at(tier);
    Publish(tier_, tier);
    SetOffer(offer.emeraldsPrice, offer.blocksAmount);
    // A price of 240 in tier 2 gives 300 before rounding up. Tier 0 has no discount, so its old
    // price is left empty.
    const int oldPrice = RandomUtils::RoundUp(Scaled(offer.emeraldsPrice, kOldPriceFactors.at(tier)));
    Publish(oldPrice_, tier == 0 ? QString() : StoreFeedback::Emeralds(oldPrice));
}
