/*
 * Keeps the offers' counters, flags and moments in one saved document. Daily counts are never
 * cleared by a timer: each is compared with the date of its last showing when it is read or
 * raised, and starts over if that date is not today. Moments are stored as text and read back
 * through Past, which corrects those that lie in the future.
 */
#include "store/offers/OffersState.h"

#include "core/random/RandomUtils.h"
#include "engine/Clock.h"
#include "engine/Saturating.h"

namespace {

// Compares calendar dates in UTC, so a showing at 23:59 no longer counts as today two minutes
// later.
bool IsToday(DateTime time) {
    return time.Date() == Clock::UtcNow().Date();
}

} // namespace

void OffersState::GlobalOffer::Members(Record& record) {
    record("id", id);
    record("seenCount", seenCount);
    record("seenTime", seenTime, Saved::kTime);
}

void OffersState::Members(Record& record) {
    record("furnaceObtained", furnaceObtained);
    record("totalMelts", totalMelts);
    record("totalCrafts", totalCrafts);
    record("brewingObtained", brewingObtained);
    record("brewingShowNeeded", brewingShowNeeded);
    record("archeryOfferSeen", archeryOfferSeen);
    record("archeryOfferBought", archeryOfferBought);
    record("crossbowReceived", crossbowReceived);
    record("archeryOfferSeenDT", archeryOfferSeenDT, Saved::kTime);
    record("totalBrews", totalBrews);
    record("totalMerge", totalMerge);
    record("brewingOpen", brewingOpen);
    record("globalSeenDT", globalSeenDT, Saved::kTime);
    record("rwChestLastSeenDT", rwChestLastSeenDT, Saved::kTime);
    record("rwChestDailySeenCount", rwChestDailySeenCount);
    record("globalOffers", globalOffers);
}

void OffersState::SetFurnaceObtained(bool obtained) {
    if (!obtained || furnaceObtained)
        return;
    Store(furnaceObtained, true);
    OnFurnaceObtained.Raise();
}

void OffersState::SetBrewingObtained(bool obtained) {
    if (!obtained || brewingObtained)
        return;
    Store(brewingObtained, true);
    OnBrewingObtained.Raise();
}

void OffersState::SetArcheryOfferSeen(bool seen) {
    if (archeryOfferSeen)
        return;
    archeryOfferSeen = seen;
    OnArcheryOfferSeen.Raise();
    Save();
}

void OffersState::SetCrossbowReceived(bool received) {
    crossbowReceived = received;
    // Unlike the workshops, this flag can be cleared again, and the event is raised each time it
    // is set to true, even if it already was.
    if (received)
        OnCrossbowReceived.Raise();
    Save();
}

DateTime OffersState::Past(QString& moment) {
    const DateTime now = Clock::UtcNow();
    const DateTime saved = RandomUtils::ParseDT(moment);
    if (saved <= now)
        return saved;
    Store(moment, now.ToString());
    return now;
}

int OffersState::RwChestDailySeenCount() {
    if (!IsToday(RwChestLastSeenDT()))
        rwChestDailySeenCount = 0;
    return rwChestDailySeenCount;
}

void OffersState::SetRwChestDailySeenCount(int /*ignored*/) {
    // The count must be read before the date is moved. With 3 showings yesterday the read gives 0
    // and the result is 1; with the date set first, the old 3 would pass for today's and give 4.
    // The next line saves both.
    rwChestDailySeenCount = SaturatingAdd(RwChestDailySeenCount(), 1);
    SetRwChestLastSeenDT(Clock::UtcNow());
}

OffersState::GlobalOffer& OffersState::GetGlobalOffer(const QString& id) {
    const auto found = std::ranges::find(globalOffers, id, &GlobalOffer::id);
    // The reference points into the list, so do not keep it across a call that may add another
    // offer.
    return found != globalOffers.end() ? *found : globalOffers.emplace_back(GlobalOffer{id, 0, {}});
}

DateTime OffersState::GetSeenTime(const QString& id) {
    return Past(GetGlobalOffer(id).seenTime);
}

void OffersState::SetSeenTime(const QString& id, DateTime time) {
    Store(GetGlobalOffer(id).seenTime, time.ToString());
}

int OffersState::GetSeenCount(const QString& id) {
    if (!IsToday(GetSeenTime(id)))
        Store(GetGlobalOffer(id).seenCount, 0);
    return GetGlobalOffer(id).seenCount;
}

void OffersState::SetSeenCount(const QString& id, int showings) {
    // With 2 showings stored today, adding 1 gives 3; with an older date the count becomes 1 and
    // the date moves to now.
    if (IsToday(GetSeenTime(id))) {
        GetGlobalOffer(id).seenCount = SaturatingAdd(GetGlobalOffer(id).seenCount, showings);
    } else {
        GetGlobalOffer(id).seenCount = showings;
        SetSeenTime(id, Clock::UtcNow());
    }
    Save();
}
