#include "collections/visitor/VillageRewardSkinController.h"

#include "collections/skins/SkinsProgress.h"
#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "village/VillageLayout.h"

namespace {

constexpr float kChanceOfNoEvent = 0.5F;
// The village deals its buildings' pictures from the second frame after it opens to the seventh.
constexpr int kFramesBeforeVisit = 9;

DateTime EventEnd() {
    return MergeController::Instance()->RewardedSkinTimer();
}

int PointCount() {
    return static_cast<int>(VillageLayout::Get().skinSpawnPoints.size());
}

} // namespace

void VillageRewardSkinController::Awake() {
    visitor_->OnSkinEventSeen.Add(this, &VillageRewardSkinController::DeactivateAlert);
    visitor_->OnSkinEventExpired.Add(this, &VillageRewardSkinController::DeactivateAlert);
}

void VillageRewardSkinController::OnEnable() {
    DeactivateAlert();
    visitor_->Deactivate();
    if (!UserProgress::Current()->VillageTutorialPassed())
        return;
    // A clock that was set back since the visitor came must not keep it, or the next, away longer than a visit lasts.
    if (const DateTime latest = Clock::UtcNow().AddSeconds(kEventDuration); EventEnd() > latest) {
        MergeController::Instance()->UpdateRewardedSkinTimer(latest);
        GameController::Instance()->SaveGame();
    }
    if (IsEventRunning()) {
        ShowVisitor();
        Log::Info("Restoring previous event!");
    } else {
        StartRoutine(StartEventSoon());
    }
}

// A new visit writes the field and the skins, and so the whole progress along with them: the frame in which the village
// opens, and the touch's frame goes on into it, has enough to do, and so have the frames that deal its buildings.
Routine VillageRewardSkinController::StartEventSoon() {
    for (int frame = 0; frame < kFramesBeforeVisit; ++frame)
        co_await NextFrame();
    if (!ShouldStartEvent())
        co_return;
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow().AddSeconds(kEventDuration));
    GameController::Instance()->SaveGame();
    SkinsProgress::Instance()->SetLastVillagePoint(ChoosePoint());
    ShowVisitor();
    Log::Info("Spawning skin event!");
}

// The time alone does not tell: the clock may have been set back after the last skin was won.
bool VillageRewardSkinController::IsEventRunning() {
    const SkinsProgress& skins = *SkinsProgress::Instance();
    const int point = skins.LastVillagePoint();
    return Clock::UtcNow() < EventEnd() && skins.IsVillageEventAvailable() && point >= 0 && point < PointCount();
}

bool VillageRewardSkinController::ShouldStartEvent() {
    if (!SkinsProgress::Instance()->IsVillageEventAvailable()) {
        Log::Info("No skin events available");
    } else if (Clock::UtcNow() < EventEnd().AddSeconds(nextEventDelay)) {
        Log::Info("Not enought time passed from the previous event");
    } else if (Random::Real(0, 1) <= kChanceOfNoEvent) {
        Log::Info("Choose not to spawn skin event!");
    } else {
        return true;
    }
    return false;
}

// Never the same point twice in a row, if there is another.
int VillageRewardSkinController::ChoosePoint() {
    QList<int> points;
    for (int point = 0; point < PointCount(); ++point) {
        if (point != SkinsProgress::Instance()->LastVillagePoint())
            points.append(point);
    }
    return points.isEmpty() ? 0 : Random::Pick(points);
}

void VillageRewardSkinController::ShowVisitor() {
    visitor_->Activate(EventEnd(), SkinsProgress::Instance()->LastVillagePoint());
    ActivateAlert();
}

void VillageRewardSkinController::ActivateAlert() {
    if (visitor_->IsOnScreen())
        return;
    const bool onTheLeft = Scene::RectIn(visitor_->Object(), Object()).x() < 0;
    Publish(onTheLeft ? leftArrow : rightArrow, true);
}

void VillageRewardSkinController::DeactivateAlert() {
    Publish(leftArrow, false);
    Publish(rightArrow, false);
}
