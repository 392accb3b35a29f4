#pragma once

#include "engine/Assets.h"

// What the outside services know this game by.
struct ServiceSettings : Asset {
    static const ServiceSettings& Current() { return *Assets::Load<ServiceSettings>("ServiceSettings"); }

    void Members(Record& record) override {
        record("SDK_KEY", SDK_KEY);
        record("interstitialUnitId", interstitialUnitId);
        record("rewardedHostengineId", rewardedHostengineId);
    }

    // The tracker's application key.
    QString SDK_KEY;
    QString interstitialUnitId;
    QString rewardedHostengineId;
};
