#pragma once

#include "engine/Behaviour.h"

// The mark that says a crop is waiting. It goes out when its object is hidden.
class VillageAlertsController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alert MEMBER alert NOTIFY changed)

public:
    void EnableAlert() { Publish(alert, true); }
    // A probe for the log: it reports, a little later, whether the scene has a farm.
    Q_INVOKABLE void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool alert = false;
};
