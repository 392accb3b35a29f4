#include "village/camera/SplineSnapping.h"

#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "engine/Display.h"
#include "tutorials/WalkthroughFlags.h"

namespace {

// The two ends of the plain village.
constexpr float kShore = 0.4F;
constexpr float kTrailHead = 0.94F;
// The two ends of the map. Wide screens stop a little short of them.
constexpr float kIslandsOnWide = 0.03F;
constexpr float kSummit = 2;
constexpr float kSummitOnWide = 1.98F;

bool IsWide() {
    return Display::Aspect() > 0.5;
}

} // namespace

float SplineSnapping::FarLeftEnd() {
    return IsWide() ? kSummitOnWide : kSummit;
}

// The hidden village already looks where it will open, so that the pictures painted ahead are the ones it shows first.
void SplineSnapping::Awake() {
    positionOnSplineSmooth = positionOnSpline;
    PlaceCamera(snapPositions, positionOnSplineSmooth);
}

// The ends are read at every visit, and at once: a walkthrough may start within the same press.
void SplineSnapping::OnEnable() {
    SetEnds();
    Place();
}

void SplineSnapping::OnDisable() {
    isDragging = false;
    deltaX = 0;
}

void SplineSnapping::SetEnds() {
    const float islands = IsWide() ? kIslandsOnWide : 0;
    rightSplineEnd = FeaturesState::Instance()->PremiumIslandsOn() ? islands : kShore;
    const bool trailOpen =
        UserProgress::Current()->CollectibleVillageTutorialPassed() || CltblVillageTutorialInProgress.Value();
    leftSplineEnd = trailOpen ? FarLeftEnd() : kTrailHead;
}

void SplineSnapping::OnDragDelegate(double movement) {
    if (blocked)
        return;
    // A glide may have carried the target past an end, and the finger should not have to pull it back first.
    if (!std::exchange(isDragging, true))
        positionOnSpline = positionOnSplineSmooth;
    deltaX = Swipe(movement);
    const auto lastPoint = static_cast<float>(snapPositions.size() - 1);
    positionOnSpline = std::max(rightSplineEnd, std::min(positionOnSpline + deltaX, lastPoint));
    OnSplineUpdated.Raise(positionOnSpline);
}

void SplineSnapping::SnapToClosest() {
    isDragging = false;
    if (snapOnDragEnd)
        positionOnSpline = std::nearbyint(positionOnSpline);
}

void SplineSnapping::Update() {
    if (blocked) {
        deltaX = 0;
    } else if (!isDragging) {
        positionOnSpline += deltaX;
        deltaX = Approach(deltaX, 0, dampSpeed);
    }
    const bool smooths = lerpSpeed > 0 && !isDragging;
    positionOnSplineSmooth = smooths ? Approach(positionOnSplineSmooth, positionOnSpline, lerpSpeed) : positionOnSpline;
    Place();
}

void SplineSnapping::Place() {
    positionOnSplineSmooth = std::clamp(positionOnSplineSmooth, rightSplineEnd, leftSplineEnd);
    PlaceCamera(snapPositions, positionOnSplineSmooth);
}
