/*
 * Shows the two welcome-back popups, the second of which also polls for a rewarded video and
 * publishes when one is ready.
 */
#include "store/offers/rewards/GameReturnPopups.h"

#include "services/Services.h"
#include "services/ads/AdvertisingService.h"

void GameReturnPopup1::Show(const QString& text) {
    Publish(description_, text);
    Window()->Show();
}

void GameReturnController::Show(const QString& text) {
    Publish(description_, text);
    ShowAndArmAfter(kArmingTime);
    // Show may be called again while the popup is open, so the earlier poll is stopped first and
    // two never run together.
    adsChecker.Stop();
    adsChecker = StartRoutine(WaitForVideo());
}

Routine GameReturnController::WaitForVideo() {
    constexpr double kCheckPeriod = 0.5;
    Publish(_isAdsReady, false);
    // Checks at once and then every half second, so a video that is already loaded is announced
    // without a wait.
    while (!Services::Advertising().IsReady(AdKind::Rewarded))
        co_await Seconds(kCheckPeriod);
    Publish(_isAdsReady, true);
    Publish(notification_, false);
}

void GameReturnController::ShowNotification() {
    constexpr double kNoticeTime = 3;
    Publish(notification_, true);
    After(kNoticeTime, [this] { Publish(notification_, false); });
}
