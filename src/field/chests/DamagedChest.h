#pragma once

#include "engine/Behaviour.h"

// The take button of the damaged-weapon chest's popup.
class DamagedChest : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();
};
