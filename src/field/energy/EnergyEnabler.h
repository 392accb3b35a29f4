#pragma once

#include "engine/Behaviour.h"
#include "field/energy/EnergyController.h"

// Brings the energy bar up to date whenever the quarry comes back: a village walkthrough may have switched energy on.
class EnergyEnabler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override {
        EnergyController::Instance()->UpdateEnergyStat();
        StartRoutine(RedrawAtEndOfFrame());
    }

private:
    // The press that leaves the village is also the one that ends its walkthrough.
    static Routine RedrawAtEndOfFrame() {
        co_await EndOfFrame();
        EnergyController::Instance()->UpdateEnergyStat();
    }
};
