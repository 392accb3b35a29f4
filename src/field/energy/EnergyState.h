#pragma once

#include "engine/SavedDocument.h"

// The saved side of tap energy.
class EnergyState : public SavedDocument<EnergyState> {
public:
    static constexpr auto kKey = "EnergyState";

    void Members(Record& record);

    int Energy() const { return energy; }
    // It changes with every tap, so only every tenth value is saved.
    void SetEnergy(int value);
    int DailyRefillCounter() const { return dailyRefillCounter; }
    void SetDailyRefillCounter(int count);
    // Local time.
    DateTime LastDailyRefresh() const;
    void SetLastDailyRefresh(DateTime time);
    // The first, free refill has been used or skipped.
    bool IsTutorialPassed() const { return isTutorialPassed; }
    void SetIsTutorialPassed(bool passed);
    bool Subscribed() const { return subscribed; }
    void SetSubscribed(bool value);

private:
    void OnLoaded() override;

    int energy = -1;
    int dailyRefillCounter = 0;
    QString lastDailyRefresh;
    bool isTutorialPassed = false;
    bool subscribed = false;
};
