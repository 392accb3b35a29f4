/*
 * Keeps two ways of paying one task reward, and runs whichever the outcome calls for. Hold stores
 * them, Show puts the choice to the player, and the popup answers with PayUsual or RequestVideo.
 * Each ending goes through Pay, which empties both callbacks.
 */
#include "store/offers/rewards/DoubleRewardController.h"

#include "core/ads/AdwellController.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "field/ladder/MergeController.h"
#include "store/offers/rewards/DoubleRewardPopup.h"

DoubleRewardController::DoubleRewardController()
    : _startLvl(SkyconfInitializer::GetIntValue(RemoteConfigKeys::TASK_X2_BLOCK)) {}

bool DoubleRewardController::IsAvailable() const {
    return UserProgress::Current()->TutorialPassed() && MergeController::Instance()->MaxOpenLevel() >= _startLvl;
}

void DoubleRewardController::Show(const QString& /*id*/, const Callback& callback, bool /*force*/) {
    // If the popup cannot be fetched, the callback is not run and the reward stays held.
    if (auto* popup = ProductPopup::Fetch<DoubleRewardPopup>("DoubleRewardPopup"))
        popup->Show(Reward, callback);
}

void DoubleRewardController::Hold(quint64 reward, Callback usual, Callback doubled) {
    // Pays a reward still held from an earlier task before its callbacks are overwritten; with
    // nothing held this does nothing.
    PayUsual();
    Reward = reward;
    UsualRewardCallback = std::move(usual);
    DoubleRewardCallback = std::move(doubled);
}

void DoubleRewardController::RequestVideo() {
    // Subscribed before the ad is requested, so an abandonment during the request is caught too.
    AdwellController::OnRewardedAdAbandoned.Add(this, &DoubleRewardController::PayUsual);
    if (!AdwellController::Instance()->ShowRewardedAd(
            this, [this] { Pay(DoubleRewardCallback); }, "TaskX2", {}, [this] { PayUsual(); }))
        PayUsual();
}

void DoubleRewardController::Pay(Callback& chosen) {
    // The callback is moved out first because chosen refers to one of the members cleared below.
    // Running it last means that a second ending, or a new Hold made from within the payment,
    // finds the old reward gone.
    const Callback payment = std::exchange(chosen, {});
    AdwellController::OnRewardedAdAbandoned.Remove(this);
    Reward = 0;
    UsualRewardCallback = {};
    DoubleRewardCallback = {};
    if (payment)
        payment();
}
