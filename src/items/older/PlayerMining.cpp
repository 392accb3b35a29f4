/*
 * Turns a held pointer into damage on the block ahead of the camera, and into the turning of the
 * held tool.
 */
#include "items/older/PlayerMining.h"

#include "engine/Clock.h"
#include "engine/Run.h"
#include "engine/Stage.h"
#include "items/older/WorldObjects.h"

constexpr float kReach = 12;
constexpr double kFullTurn = 360;

void PlayerMining::Update() {
    const WorldBody* camera = Run::Current().GetStage().IsPointerDown() ? WorldBody::Tagged("MainCamera") : nullptr;
    auto* block = camera ? qobject_cast<Destructable*>(camera->Raycast(kReach)) : nullptr;
    if (block)
        block->Damage(*power * static_cast<float>(Clock::DeltaTime()));
    // With 3 of 4 health left the ring shows 0.25; without a block it returns to 0.
    Publish(miningRing_, block ? 1 - block->health / block->maxHealth : 0);
}

void ToolSwing::Update() {
    // 355 degrees plus a step of 12 wraps to 7.
    if (Run::Current().GetStage().IsPointerDown())
        Publish(angle_, std::fmod(angle_ + swingSpeed_ * Clock::DeltaTime(), kFullTurn));
}
