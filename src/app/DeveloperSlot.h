#pragma once

#include "engine/Behaviour.h"

// Puts the way into the developer tools on its object. It goes by the template's name, since only a developer build
// has the tools linked in.
class DeveloperSlot : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
