#pragma once

#include "engine/Behaviour.h"

// Sits on a hint about the crossbow, and hides it when the archery chest, its only source, is switched off.
class CrossbowHelperActivator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
