#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"

// The block shop.
class StorePanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // Set by a reset of the progress: the next refresh clears every alert.
    static inline RunLocal<bool> reset;
};
