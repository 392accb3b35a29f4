/*
 * Adds speed times frame time to the rotation on every update, so the pace does not depend on the
 * frame rate: at 200 degrees a second, a full turn takes 1.8 seconds.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Clock.h"

// Turns its object clockwise.
class LoadingIndicator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float rotateSpeed MEMBER rotateSpeed)

public:
    // Degrees a second.
    float rotateSpeed = 200;

protected:
    void Update() override { Object()->setRotation(Object()->rotation() + rotateSpeed * Clock::DeltaTime()); }
};
