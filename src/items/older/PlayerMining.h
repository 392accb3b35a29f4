#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"

// Wears down the block that the first-person camera looks at, for as long as the pointer is held.
class PlayerMining : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float miningRing MEMBER miningRing_ NOTIFY changed)

public:
    static void SetPower(float newPower) { power = newPower; }

    // Health taken per second.
    static inline RunLocal<float> power{1};

protected:
    void Update() override;

private:
    float miningRing_ = 0;
};

// A held tool: lends the miner its power, and whirls while the pointer is held.
class ToolSwing : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float swingSpeed MEMBER swingSpeed_)
    Q_PROPERTY(float power MEMBER power_)
    // About the x axis, in degrees.
    Q_PROPERTY(double angle MEMBER angle_ NOTIFY changed)

protected:
    void OnEnable() override { PlayerMining::SetPower(power_); }
    void OnDisable() override { PlayerMining::SetPower(1); }
    void Update() override;

private:
    float swingSpeed_ = 800;
    float power_ = 1;
    double angle_ = 0;
};
