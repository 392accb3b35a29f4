/*
 * Hands out free TNT and then starts a wait, which a rewarded ad can shorten. The timer gates both
 * actions: taking TNT needs it stopped, shortening needs it running.
 */
#include "field/mine/FreeTnt.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/timer/CountdownTimer.h"
#include "field/GameController.h"
#include "field/mine/MineController.h"

void FreeTnt::GetTNT() {
    // The room check comes last because it notifies the player when the chest is full, which would
    // be misleading during the wait.
    if (!timer->HasBeenStarted() || timer->TimerIsRunning || !MineController::Instance()->EnsureRoomForTNT(TNTCount))
        return;
    MineController::Instance()->AddTNT(TNTCount);
    // The wait is stored at once, so what it was for must be too.
    UserProgress::Current()->ProgressUpdate.Raise(ProgressUpdatePriority::CRITICAL);
    timer->StartTimer(static_cast<float>(TimeoutSeconds));
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MineDinamiteFree, {{"amount", TNTCount}});
}

void FreeTnt::ReduceTNTTimer() {
    if (!timer->TimerIsRunning)
        return;
    // Passed to the ad as its reward callback; the save follows the reduction so that it includes
    // it.
    const auto shorten = [this] {
        timer->ReduceTimer();
        GameController::Instance()->SaveGame();
    };
    AdwellController::Instance()->ShowRewardedAd(this, shorten, "Mine");
}
