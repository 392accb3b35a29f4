/*
 * Shows the visitor's offer and, once the video is finished, closes it and grants the skin.
 */
#include "collections/visitor/RewardedSkinController.h"

#include "collections/skins/SkinsProgress.h"
#include "core/ads/AdwellController.h"

void RewardedSkinController::ShowPopup(const SkinPreset& preset) {
    SetSkinId(preset.Id);
    skinPopup->Show();
}

void RewardedSkinController::OnShowRewardClick() {
    AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnSkinEventAdsDidFinish(); }, "SkinEvent");
}

void RewardedSkinController::OnSkinEventAdsDidFinish() {
    skinPopup->Hide();
    // The grant looks up the next rewarded skin again instead of using `SkinId()`. Listeners below
    // hear of it afterwards.
    SkinsProgress::Instance()->OnRewardedSkinReceived();
    OnSkinEventRewardReceived.Raise();
}
