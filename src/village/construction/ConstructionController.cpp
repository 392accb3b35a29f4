/*
 * Runs a build from press to release for the derived controllers. Attach and Detach bind the panel
 * to one level, a press calls the derived Build, and its routine uses LoadBrick, Finish and
 * StepWait for each step. Update raises the speed meanwhile, and StepWait turns it into ever
 * shorter pauses. Every stop goes through SetIsBuilding(false), which ends the routine and resets
 * the speed.
 */
#include "village/construction/ConstructionController.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "store/offers/scheduler/GlobalOffersController.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/VillageGameState.h"
#include "village/buildings/BuildingLevel.h"

namespace {

// A hold first eases towards a steady pace, and only near it starts to race.
constexpr float kSteadySpeed = 12;
constexpr float kEasing = 0.4F;
// Must stay below kSteadySpeed: easing approaches that speed without passing it, so a higher
// threshold would not be reached.
constexpr float kRaceFrom = 11;

} // namespace

void ConstructionController::SetLevelPath(const QString& path) {
    if (path == levelPath_)
        return;
    // The old level is let go before the path changes. While disabled, only the path is stored,
    // and OnEnable attaches later.
    Detach();
    levelPath_ = path;
    if (IsActiveAndEnabled())
        Attach();
    Q_EMIT levelChanged();
}

void ConstructionController::Attach() {
    if (levelPath_.isEmpty())
        return;
    level_ = Watch(levelPath_);
    level_->onBuiltEvent.Add(this, &ConstructionController::buildComplete);
    // The event for a level built earlier has already passed, so the signal is given by hand.
    if (level_->IsBuilt())
        Q_EMIT buildComplete();
}

void ConstructionController::Detach() {
    if (!level_)
        return;
    // Clearing level_ first makes a second Detach do nothing, so Unwatch runs once for each Watch.
    std::exchange(level_, nullptr)->onBuiltEvent.Remove(this);
    Unwatch();
    StopBuilding();
}

void ConstructionController::Update() {
    if (!isBuilding)
        return;
    const auto elapsed = static_cast<float>(Clock::DeltaTime());
    // From 2, a frame of 0.1 s gives 2 + 10 * 0.04 = 2.4. The cap of 1 keeps a very long frame
    // from overshooting the steady speed. Racing from 11 to 50 then takes just under ten seconds.
    if (currentBuildSpeed < kRaceFrom)
        currentBuildSpeed = std::lerp(currentBuildSpeed, kSteadySpeed, std::min(1.0F, elapsed * kEasing));
    else
        currentBuildSpeed = std::min(MAX_BUILD_SPEED, currentBuildSpeed + BUILD_ACCELERATION * elapsed);
}

void ConstructionController::OnBuildStarted() {
    if (!level_ || IgnoresTouch())
        return;
    // Ends any routine still running, so two presses cannot build side by side. As a result
    // buildStopped comes before buildStarted.
    StopBuilding();
    if (level_->IsBuilt()) {
        Log::Warning("Building was already complete!");
        Q_EMIT buildSucceeded(level_->path);
        return;
    }
    Q_EMIT buildStarted();
    Build();
}

void ConstructionController::OnBuildEnded() {
    // A release is ignored in the same cases as a press.
    if (level_ && !IgnoresTouch())
        StopBuilding();
}

bool ConstructionController::IgnoresTouch() const {
    if (!VillageTutorialInProgress.Value() || !IsClosedInTutorial())
        return false;
    Log::Warning("Ignore building in tutorial");
    return true;
}

void ConstructionController::StopBuilding() {
    SetIsBuilding(false);
    Q_EMIT buildStopped();
}

void ConstructionController::StartSteps(Routine steps) {
    // The handle is kept so that SetIsBuilding(false) can stop the routine between steps.
    steps_ = StartRoutine(std::move(steps));
}

void ConstructionController::SetIsBuilding(bool building) {
    if (!building) {
        // Each hold starts slowly again, with half a second between steps. Passing true leaves the
        // speed alone, so it can be repeated at every step.
        currentBuildSpeed = minBuildSpeed;
        steps_.Stop();
    }
    Publish(isBuilding, building);
}

bool ConstructionController::LoadBrick(BuildingLevel& level) {
    // Nothing missing counts as success, which lets the caller go on to Finish.
    if (level.MissingBricks() <= 0)
        return true;
    if (VillageGameState::Instance()->SubstractBricks(1)) {
        SetIsBuilding(true);
        level.AddBrick();
        return true;
    }
    Log::Warning("Not enough bricks for building");
    SetIsBuilding(false);
    GlobalOffersController* offers = GlobalOffersController::Instance();
    // The alert is the fallback for when the offers controller returns false.
    if (!offers->OnBuildingBlocksRequired(level.BuildingBlocksCost(), level.MissingBricks(), level.name))
        Q_EMIT buildFailed("Alert (Need Bricks)");
    return false;
}

bool ConstructionController::Finish(BuildingLevel& level) {
    // The state has to be updated with the latest material before IsBuilt is asked.
    level.UpdateBuildingState();
    if (!level.IsBuilt())
        return false;
    SetIsBuilding(false);
    Q_EMIT buildSucceeded(level.path);
    return true;
}
