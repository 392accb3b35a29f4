#pragma once

#include "engine/Behaviour.h"

// Copies the remote switches into `FeaturesState`, and refunds the premium islands when they have been switched off.
// It wakes after `VillageProgress`, whose balances it adds to, and before the store and the offers.
class FeaturesController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitFeaturesState();
    void GiveBackIslandsResources();

    // The sticky rules, by remote key: once on, on until forced off; once off, off until forced on.
    static bool CheckState(const QString& state, const QString& forceOff, bool prevValue);
    static bool CheckInvertedState(const QString& state, const QString& forceOn, bool prevValue);

protected:
    void Awake() override { InitFeaturesState(); }
};
