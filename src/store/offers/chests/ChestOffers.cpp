/*
 * Decides when each of three chests may be offered, and opens its popup. The base class turns a
 * set of Terms into two remote numbers, which the subclasses read differently: the two workshop
 * chests pass a use count to IsDueAt, while the archery chest compares a merge counter that its
 * own Show resets. IsActive tells whether an offer is switched on at all, and IsAvailable adds the
 * level and the count.
 */
#include "store/offers/chests/ChestOffers.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/FeaturesState.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/Popups.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/offers/OffersState.h"

// Members are initialised in the order of their declaration, so terms_ has to stay declared ahead
// of the two numbers that are read through its keys.
ChestOffer::ChestOffer(Terms terms)
    : terms_(std::move(terms)), start_(SkyconfInitializer::GetIntValue(terms_.startKey)),
      frequency_(SkyconfInitializer::GetIntValue(terms_.frequencyKey)) {}

void ChestOffer::Show(const QString& /*id*/, const Callback& callback, bool /*force*/) {
    Popups::Show(terms_.popupName);
    // Reports the showing as soon as the popup is requested, without waiting for the player to
    // close it.
    callback();
    const int price = PremiumStoreInitializer::Instance()->GetEmeraldsPrice(terms_.productId);
    SkyconfInitializer::LogEvent(SkyconfEventKeys::Offer,
                                 {{"ID", terms_.chestName}, {"Type", "Emerald"}, {"EmPrice", price}});
}

// Logs just the failing case, with the chest's name, so a missing offer can be traced to the
// level.
bool ChestOffer::HasReached(int level) const {
    const int best = MergeController::Instance()->MaxOpenLevel();
    if (best < level)
        Log::Info("MaxOpenLevel {0} < {1}LvlStart {2}", best, terms_.chestName, level);
    return best >= level;
}

AlchemyChestOffer::AlchemyChestOffer()
    : ChestOffer({IAPProductId::alchemy_chest, "AlchemyChest", "AlchemyChestOfferPopup",
                  RemoteConfigKeys::ALCHEMY_CHEST_OFFER_START, RemoteConfigKeys::ALCHEMY_CHEST_OFFER_FQ}) {}

bool AlchemyChestOffer::IsActive() const {
    return FeaturesState::Instance()->AlchemyChestOn();
}

bool AlchemyChestOffer::IsAvailable() const {
    // The level comes from FeaturesState, and start_ merely has to be at least 1. With a frequency
    // of 3 the offer is due at 6 brewings and not at 7.
    return IsActive() && HasReached(FeaturesState::Instance()->AlchemyChestLvlStart()) &&
           IsDueAt(OffersState::Instance()->BrewingOpen());
}

CraftsmanChestOffer::CraftsmanChestOffer()
    : ChestOffer({IAPProductId::craftsman_chest, "CraftsmanChest", "CraftsmanChestPopup",
                  RemoteConfigKeys::CRAFT_CHEST_OFFER_START, RemoteConfigKeys::CRAFT_CHEST_OFFER_FQ}) {}

bool CraftsmanChestOffer::IsActive() const {
    return FeaturesState::Instance()->CraftsmanChestOn();
}

bool CraftsmanChestOffer::IsAvailable() const {
    return IsActive() && HasReached(FeaturesState::Instance()->CraftsmanChestLvlStart()) &&
           IsDueAt(OffersState::Instance()->TotalCrafts());
}

ArcheryChestOffer::ArcheryChestOffer()
    : ChestOffer({IAPProductId::archery_chest, "ArcheryChest", "ArcheryChestOfferPopup",
                  RemoteConfigKeys::ARCHERY_CHEST_START, RemoteConfigKeys::ARCHERY_CHEST_MERGE_INTERVAL}) {}

bool ArcheryChestOffer::IsActive() const {
    // The crossbow flag is set when ArcheryChestRouletteController pays its main prize, which ends
    // this offer.
    return !FeaturesState::Instance()->ArcheryChestOff() && !OffersState::Instance()->CrossbowReceived();
}

bool ArcheryChestOffer::IsAvailable() const {
    // Here start_ is the level itself. The counter is compared with >= rather than as a multiple,
    // so with a frequency of 50 the offer stays due at 50, 51 and beyond until Show sets the count
    // back to zero.
    return IsActive() && HasReached(start_) && OffersState::Instance()->TotalMerge() >= frequency_;
}

void ArcheryChestOffer::Show(const QString& id, const Callback& callback, bool force) {
    OffersState* state = OffersState::Instance();
    // Restarts the wait for the next offer; left as it was, the count would keep IsAvailable true
    // straight after this showing.
    state->SetTotalMerge(0);
    state->SetArcheryOfferSeen(true);
    state->SetArcheryOfferBought(false);
    state->SetArcheryOfferSeenDT(Clock::UtcNow());
    ChestOffer::Show(id, callback, force);
}
