/*
 * Keeps the saved energy values and decides when they are written. Every setter saves at once
 * except SetEnergy.
 */
#include "field/energy/EnergyState.h"

#include "core/random/RandomUtils.h"
#include "engine/SavedNames.h"

#include <limits>

namespace {
constexpr int kSaveEvery = 10;
}

void EnergyState::Members(Record& record) {
    record("energy", energy);
    record("dailyRefillCounter", dailyRefillCounter);
    record("lastDailyRefresh", lastDailyRefresh, Saved::kTime);
    record("isTutorialPassed", isTutorialPassed);
    record("subscribed", subscribed);
}

// The count numbers the day's prices, the last of which holds for every refill beyond them.
void EnergyState::OnLoaded() {
    // The exchange returns the loaded count while the checked one takes its place, so the document
    // is written again only if the check changed it.
    const int saved = std::exchange(dailyRefillCounter, Saved::Within("number of refills today", dailyRefillCounter, 0,
                                                                      std::numeric_limits<int>::max()));
    if (saved != dailyRefillCounter)
        Save();
}

void EnergyState::SetEnergy(int value) {
    energy = value;
    // Going from 41 down to 40 saves, and 39 stays in memory until a multiple of ten or another
    // setter's save. Zero is a multiple too, so an emptied bar is saved.
    if (energy % kSaveEvery == 0)
        Save();
}

void EnergyState::SetDailyRefillCounter(int count) {
    dailyRefillCounter = count;
    Save();
}

DateTime EnergyState::LastDailyRefresh() const {
    return RandomUtils::ParseDT(lastDailyRefresh);
}

void EnergyState::SetLastDailyRefresh(DateTime time) {
    lastDailyRefresh = time.ToString();
    Save();
}

void EnergyState::SetIsTutorialPassed(bool passed) {
    isTutorialPassed = passed;
    Save();
}

void EnergyState::SetSubscribed(bool value) {
    subscribed = value;
    Save();
}
