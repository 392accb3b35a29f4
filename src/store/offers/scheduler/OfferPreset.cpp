/*
 * Maps an offer's settings to named fields; lastSeenTime and seenCount stay out, as OfferSchedule
 * takes them from OffersState.
 */
#include "store/offers/scheduler/OfferPreset.h"

void OfferPreset::Members(Record& record) {
    record("type", type);
    record("screen", screen);
    record("id", id);
    record("typePriority", typePriority);
    record("typeInterval", typeInterval);
    record("priority", priority);
    record("interval", interval);
    record("capping", capping);
    record("status", status);
}
