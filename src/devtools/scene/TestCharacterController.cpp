/*
 * Turns the look once a frame and moves the walker once a fixed step, publishing each result for
 * the scene's bindings.
 */
#include "devtools/scene/TestCharacterController.h"

#include "engine/Clock.h"

#include <QQuaternion>

namespace {

constexpr float kLowestPitch = -55;
constexpr float kHighestPitch = 65;

} // namespace

void TestCharacterController::Update() {
    const QVector2D turn = lookAxes * lookSpeed * static_cast<float>(Clock::TimeScale());
    Publish(yaw, yaw + turn.x());
    // The vertical axis is subtracted because upward input must lower a pitch that is positive
    // downwards.
    Publish(pitch, std::clamp(pitch - turn.y(), kLowestPitch, kHighestPitch));
}

void TestCharacterController::FixedUpdate() {
    // Only the yaw turns the step, so looking up or down neither lifts nor slows the walk. At a
    // yaw of 90, forward input (0, 0, 1) becomes (1, 0, 0).
    const QVector3D heading = QQuaternion::fromAxisAndAngle(0, 1, 0, yaw) * QVector3D(moveAxes.x(), 0, moveAxes.y());
    Publish(position, position + heading * moveSpeed * static_cast<float>(Clock::kFixedStep));
}
