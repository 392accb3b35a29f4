#pragma once

#include "engine/Behaviour.h"

// The way into the village, which stays shut until there are bricks enough for the first garden.
class ShowVillage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kBricksToEnter = 30;

    Q_INVOKABLE void Show();

    static inline Event<> OnVillageEnable;
};
