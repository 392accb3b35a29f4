#include "field/monsters/MonsterRewardOffer.h"

#include "core/ads/AdwellController.h"
#include "engine/Localization.h"
#include "engine/Popup.h"
#include "engine/SavedDocument.h"
#include "field/GameController.h"

namespace {

// The rewards that a kill has decided and the player has not been paid yet, the one whose video was cut short first.
struct UnpaidRewards {
    static constexpr auto kKey = "UnpaidMonsterRewards";

    void Members(Record& record) { record("rewards", rewards); }

    QList<MonsterReward> rewards;
};

const bool kDeclared = SavedDocuments::Declare<UnpaidRewards>(UnpaidRewards::kKey);

} // namespace

void MonsterRewardOffer::Awake() {
    AdwellController::OnRewardedAdAbandoned.Add(this, &MonsterRewardOffer::OnVideoMissed);
    GameController::OnGameReset.Add(this, &MonsterRewardOffer::OnGameReset);
}

// A video that a kill cut short is offered again as a choice: it was never watched to its end.
void MonsterRewardOffer::OfferUnpaid() {
    UnpaidRewards unpaid;
    if (!LoadDocument(UnpaidRewards::kKey, unpaid))
        return;
    due_ = unpaid.rewards;
    ShowNext();
}

Popup& MonsterRewardOffer::RewardPopup() const {
    return *Scene::FindAbove<Popup>(Object());
}

void MonsterRewardOffer::Remember() const {
    UnpaidRewards unpaid;
    if (doubling_)
        unpaid.rewards.append(*doubling_);
    if (offered_)
        unpaid.rewards.append(*offered_);
    unpaid.rewards.append(due_);
    if (unpaid.rewards.isEmpty()) {
        Preferences::Current().DeleteKey(UnpaidRewards::kKey);
    } else {
        SaveDocument(UnpaidRewards::kKey, unpaid);
    }
}

void MonsterRewardOffer::Promise(const MonsterReward& reward) {
    due_.append(reward);
    Remember();
}

void MonsterRewardOffer::ShowNext() {
    if (offered_ || due_.isEmpty())
        return;
    offered_ = due_.takeFirst();
    Publish(shown_, offered_->Describe());
    RewardPopup().Show();
}

void MonsterRewardOffer::OnRewardGet() {
    if (!offered_)
        return;
    RewardPopup().Hide();
    std::exchange(offered_, {})->PayUsual();
    Remember();
    ShowNext();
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
    Remember();
    ShowNext();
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
        Remember();
    } else {
        offered_ = std::exchange(doubling_, {});
    }
}

void MonsterRewardOffer::OnGameReset() {
    due_.clear();
    offered_.reset();
    doubling_.reset();
    Remember();
    RewardPopup().Hide();
}
