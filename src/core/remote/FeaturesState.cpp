/*
 * Keeps the switched features and saves them as soon as one of the setters here changes a value.
 * Two of the fields are latches that remember a past state, and `FeaturesController` feeds them
 * back into its next decision. The two main switches are also logged and reported to both
 * analytics services after the save.
 */
#include "core/remote/FeaturesState.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/DeveloperSwitches.h"
#include "core/remote/SkyconfInitializer.h"

namespace {

// The two services take differently written parameter names, "state" and "State".
void ReportSwitch(const QString& trackerEvent, const QString& secondEvent, bool on) {
    const QString state = on ? "On" : "Off";
    AnalyticsInitializer::SendEvent(trackerEvent, {{"state", state}});
    SkyconfInitializer::LogEvent(secondEvent, {{"State", state}});
}

} // namespace

// These names identify the saved values, so a renamed one would no longer match what players have
// stored.
void FeaturesState::Members(Record& record) {
    record("premiumIslandsSeen", premiumIslandsSeen);
    record("premiumIslandsOn", premiumIslandsOn);
    record("trePrice", trePrice);
    record("gcPrice", gcPrice);
    record("clctblOrderOffSeen", clctblOrderOffSeen);
    record("clctblOrderOn", clctblOrderOn);
}

bool FeaturesState::PremiumIslandsOn() const {
    return premiumIslandsOn || *DeveloperSwitches::enablePremiumIslands;
}

// The latch is set by true and not cleared by false. Islands that were on and then forced off
// therefore return once the force is lifted, even if their plain switch is false.
void FeaturesState::SetPremiumIslandsOn(bool value) {
    premiumIslandsOn = value;
    premiumIslandsSeen |= value;
    Save();
    Log::Info("Premium Islands feature: premiumIslandsOn={0}", value);
    ReportSwitch(AnalyticsEventKeys::PremiumIslandsOn, SkyconfEventKeys::PremiumStructures, value);
}

void FeaturesState::SetPremiumIslandsSeen(bool value) {
    premiumIslandsSeen = value;
    Save();
}

// Saved because the refund may come many launches after the purchase.
void FeaturesState::SetTREPrice(int value) {
    trePrice = value;
    Save();
}

void FeaturesState::SetGCPrice(int value) {
    gcPrice = value;
    Save();
}

// This latch works the other way round: one false sets it, and a later true, even a forced one,
// leaves it set.
void FeaturesState::SetCltblOrderOn(bool value) {
    clctblOrderOn = value;
    clctblOrderOffSeen |= !value;
    Save();
    Log::Info("Collectible village order feature: clctblOrderOn={0}", value);
    ReportSwitch(AnalyticsEventKeys::ClctblVillageOrderOn, SkyconfEventKeys::CltblVillageOrderActivation, value);
}

void FeaturesState::SetCltblOrderOffSeen(bool value) {
    clctblOrderOffSeen = value;
    Save();
}
