/*
 * Shows what can be won and turns the popup's two buttons into outcomes. The get button starts a
 * video, and its completion spends the chest and opens the prize reel; the close button spends the
 * chest at once and opens nothing. Both ways end in DestroyChest, which also hides the popup.
 */
#include "field/chests/RewardedChestOffer.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/settings/PlaySfx.h"
#include "engine/Popup.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/blocks/BrickType.h"
#include "field/chests/RewardedChestController.h"
#include "field/chests/RewardedChestRoulette.h"
#include "field/grid/FieldGrid.h"

void RewardedChestOffer::OnEnable() {
    QStringList sprites;
    for (const RoulettePrizePreset& prize : RewardedChestRoulette::ActualPrizes())
        sprites.append(prize.WonSprite());
    // Prizes may share a picture, and it is shown once.
    sprites.removeDuplicates();
    Publish(prizes_, sprites);
}

bool RewardedChestOffer::IsOpen() const {
    return Scene::FindAbove<Popup>(Object())->IsOpen();
}

void RewardedChestOffer::OnGetButtonClick() {
    if (!IsOpen())
        return;
    GameController::Instance()->Sounds().menuClickSfx->Play();
    // Nothing is removed until the callback runs, so the popup and the chest stay as they are
    // while the video plays.
    AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnAdsDidFinish(); }, "ChestOffer");
}

void RewardedChestOffer::OnAdsDidFinish() {
    // Hides this popup before the reel's own popup is shown.
    DestroyChest();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::RwChestGrab);
    RewardedChestController::LogOffer("Accepted");
    RewardedChestRoulette::Open();
}

void RewardedChestOffer::OnCloseButtonClick() {
    if (!IsOpen())
        return;
    DestroyChest();
    RewardedChestController::LogOffer("Declined");
}

// The popup goes with it.
void RewardedChestOffer::DestroyChest() {
    Scene::FindAbove<Popup>(Object())->Hide();
    FieldGrid& grid = GameController::Instance()->Grid();
    // The popup closes and the event is sent even when no such block is left on the field.
    if (BrickController* chest = grid.FirstOfType(BrickType::RewardedAds))
        grid.DestroyBrick(chest);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::RwChestDestroy);
}
