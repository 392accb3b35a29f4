#pragma once

#include "engine/Behaviour.h"

// Starts the social service, and stops game time while that covers the game.
class PeerlinkSDKInitializer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static void OnHideHostengine(bool isGameShown);
    static void SetAdvertiserTrackingEnabled(bool value);

protected:
    void Awake() override;
};
