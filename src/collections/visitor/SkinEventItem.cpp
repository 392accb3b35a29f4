/*
 * Runs a visit from `Activate` to its end, which is either the time running out or the skin being
 * received. Each update refreshes the countdown and watches for the figure coming into view.
 */
#include "collections/visitor/SkinEventItem.h"

#include "collections/skins/SkinsProgress.h"
#include "collections/visitor/RewardedSkinController.h"
#include "core/scene/Extensions.h"
#include "engine/Clock.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "village/VillageLayout.h"

void SkinEventItem::Awake() {
    RewardedSkinController::Instance()->OnSkinEventRewardReceived.Add(this, &SkinEventItem::OnSkinReceived);
}

void SkinEventItem::Activate(DateTime end, int pointIndex) {
    const SkinsProgress& skins = *SkinsProgress::Instance();
    const MapPoint& point = VillageLayout::Get().skinSpawnPoints[pointIndex];
    _skinPreset = skins.SkinPresetById(skins.GetNextRewardedSkinId());
    eventTimer = end;
    id = pointIndex;
    // Lets a visitor who appears in view count as newly seen at the next update.
    onScreen_ = false;
    Publish(parts_, _skinPreset->AnimationParts);
    Publish(feet_, QPointF(point.x, point.y));
    Object()->setVisible(true);
}

void SkinEventItem::Deactivate() {
    _skinPreset = nullptr;
    id = SkinsProgress::kNone;
    Object()->setVisible(false);
}

bool SkinEventItem::IsOnScreen() const {
    return ScenepartExtension::IsVisibleFrom(Object());
}

void SkinEventItem::Update() {
    const double remaining = eventTimer - Clock::UtcNow();
    // The visitor does not walk out on a player who is considering the offer.
    if (remaining <= 0 && !RewardedSkinController::Instance()->IsPopupOpen()) {
        // Ends the visit before the event, so that a handler which starts a new one is not undone.
        Deactivate();
        return OnSkinEventExpired.Raise();
    }
    // While an open offer holds the visitor past the end, -5 seconds is shown as zero.
    Publish(_timer, FormatMinutesSeconds(std::max(0.0, remaining)));

    // `exchange` stores the new state and returns the old one, so the event comes once for each
    // entry into view, not each frame.
    const bool wasOnScreen = std::exchange(onScreen_, IsOnScreen());
    if (onScreen_ && !wasOnScreen) {
        Log::Info("OnBecameVisible {0}", id);
        OnSkinEventSeen.Raise();
    }
}

void SkinEventItem::OnClick() {
    // Null between visits.
    if (_skinPreset)
        RewardedSkinController::Instance()->ShowPopup(*_skinPreset);
}

void SkinEventItem::OnSkinReceived() {
    // Ends the visit without raising `OnSkinEventExpired`.
    Deactivate();
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow());
    GameController::Instance()->SaveGame();
}
