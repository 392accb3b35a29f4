#pragma once

#include "engine/Behaviour.h"

#include <QVector2D>
#include <QVector3D>

// A first-person walker for trying things out; no scene of the game has one. Its scene binds the two pairs of axes to
// an input, and a camera to what it publishes. With no turn it faces along z, with x to its right and y up.
class TestCharacterController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector2D moveAxes MEMBER moveAxes)
    Q_PROPERTY(QVector2D lookAxes MEMBER lookAxes)
    Q_PROPERTY(float moveSpeed MEMBER moveSpeed)
    Q_PROPERTY(float lookSpeed MEMBER lookSpeed)
    Q_PROPERTY(float yaw MEMBER yaw NOTIFY changed)
    Q_PROPERTY(float pitch MEMBER pitch NOTIFY changed)
    Q_PROPERTY(QVector3D position MEMBER position NOTIFY changed)

public:
    // Rightwards, and forwards or upwards.
    QVector2D moveAxes;
    QVector2D lookAxes;
    // Units a second, and degrees a frame.
    float moveSpeed = 5;
    float lookSpeed = 3;
    // In degrees; a positive pitch looks down.
    float yaw = 0;
    float pitch = 0;
    QVector3D position;

protected:
    void Update() override;
    void FixedUpdate() override;
};
