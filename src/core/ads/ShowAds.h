#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"

// An older way to ask for an advertisement. It shows nothing; interstitials go through the `AdwellController`.
class ShowAds : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval MEMBER interval)

public:
    // Only says whether this player still gets advertisements.
    Q_INVOKABLE static bool Show();

    int interval = 30;
    static inline RunLocal<double> lastAdsTime;
};
