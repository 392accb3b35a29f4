#include "field/monsters/MonsterRewardOffer.h"

#include "core/ads/AdwellController.h"
#include "engine/Localization.h"
#include "engine/Popup.h"
#include "field/GameController.h"

void MonsterRewardOffer::Awake() {
    AdwellController::OnRewardedAdAbandoned.Add(this, &MonsterRewardOffer::OnVideoMissed);
    GameController::OnGameReset.Add(this, &MonsterRewardOffer::OnGameReset);
}

Popup& MonsterRewardOffer::RewardPopup() const {
    return *Scene::FindAbove<Popup>(Object());
}

void MonsterRewardOffer::Show(const MonsterReward& reward) {
    offered_ = reward;
    Publish(shown_, reward.Describe());
    RewardPopup().Show();
}

void MonsterRewardOffer::OnRewardGet() {
    if (!offered_)
        return;
    RewardPopup().Hide();
    std::exchange(offered_, {})->PayUsual();
}

void MonsterRewardOffer::OnRewardUpgrade() {
    if (!offered_ || doubling_)
        return;
    doubling_ = std::exchange(offered_, {});
    const bool started = AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnAdsDidFinish(); }, "WinX2Reward", {}, [this] { OnVideoFailed(); });
    if (!started)
        OnVideoMissed();
}

void MonsterRewardOffer::OnAdsDidFinish() {
    if (!doubling_)
        return;
    if (!offered_)
        RewardPopup().Hide();
    std::exchange(doubling_, {})->PayUpgraded();
}

void MonsterRewardOffer::OnVideoFailed() {
    OnVideoMissed();
    GameController::Instance()->ShowNotificationPopup(Localization::Translate("Notifications.AdsUnavailable"));
}

// The choice is open again, unless the next kill has taken the popup meanwhile.
void MonsterRewardOffer::OnVideoMissed() {
    if (!doubling_)
        return;
    if (offered_) {
        std::exchange(doubling_, {})->PayUsual();
    } else {
        offered_ = std::exchange(doubling_, {});
    }
}

void MonsterRewardOffer::OnGameReset() {
    offered_.reset();
    doubling_.reset();
    RewardPopup().Hide();
}
