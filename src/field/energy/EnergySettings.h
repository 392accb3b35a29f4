#pragma once

#include "engine/Assets.h"

// The emerald price of a day's first, second, ... refill. The other numbers only record the remote defaults.
struct EnergySettings : Asset {
    void Members(Record& record) override {
        record("maxEnergy", maxEnergy);
        record("startPoint", startPoint);
        record("restoreCount", restoreCount);
        record("restoreInterval", restoreInterval);
        record("prices", prices);
    }

    int maxEnergy = 0;
    int startPoint = 0;
    int restoreCount = 0;
    int restoreInterval = 0;
    QList<int> prices;
};
