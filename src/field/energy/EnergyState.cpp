#include "field/energy/EnergyState.h"

#include "core/random/RandomUtils.h"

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

void EnergyState::SetEnergy(int value) {
    energy = value;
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
