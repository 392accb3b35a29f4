/*
 * Works out what an absence earned, shows it in a popup and pays it when that popup closes. Show
 * recalculates coinsToAdd and passes the text on; the popup's events lead to OnClose directly, or
 * through a rewarded ad that doubles the amount first. OnClose pays, restarts the absence clock
 * and saves. Until then the sum stays pending, and carriedOver_ keeps it through a further
 * absence.
 */
#include "store/offers/rewards/WelcomeBackController.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/CounterText.h"
#include "engine/Clock.h"
#include "engine/Localization.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"

namespace {

// The remote value 0 switches the offer off, 1 picks the old popup, and any other value picks the
// new one.
constexpr int kOldPopup = 1;
constexpr double kMostMinutes = 600;
constexpr double kPlainShare = 0.1;
// Applied to income that is already doubled, so a boosted minute pays 0.4 of the base income
// against 0.1 for a plain one.
constexpr double kBoostedShare = 0.2;

QString Highlighted(const QString& amount) {
    return "<color=#eca000>" + amount + "</color>";
}

} // namespace

WelcomeBackController::WelcomeBackController()
    : _popupToShow(SkyconfInitializer::GetIntValue(RemoteConfigKeys::RV_RETURN_X2)),
      _returnInterval(SkyconfInitializer::GetIntValue(RemoteConfigKeys::RV_RETURN_INTERVAL)) {}

bool WelcomeBackController::IsAvailable() const {
    // The difference is in seconds, and so is the interval. A player without income is left out,
    // as there would be nothing to pay.
    return Clock::UtcNow() - MergeController::Instance()->LastExitTimer() >= _returnInterval &&
           UserProgress::Current()->CoinsPerSecond() != 0;
}

void WelcomeBackController::Show(const QString& /*id*/, const Callback& callback, bool /*force*/) {
    ShowPopup(RecalculateReward());
    callback();
}

// With 10 coins per second, 60 minutes away and 20 boosted, a minute is worth 600: 40 plain
// minutes give 2400, 20 boosted ones give 4800, and the result is 7200.
quint64 WelcomeBackController::RewardFor(quint64 coinsPerSecond, double minutesAway, double boostMinutesLeft) {
    const double minutes = std::clamp(minutesAway, 0.0, kMostMinutes);
    // An expired boost arrives as a negative number and becomes 0. The upper bound is the clamped
    // absence, which must be computed first so that it is never below the lower bound.
    const double boosted = std::clamp(boostMinutesLeft, 0.0, minutes);
    const double perMinute = static_cast<double>(coinsPerSecond) * kSecondsPerMinute;
    return Saturated<quint64>((minutes - boosted) * perMinute * kPlainShare +
                              boosted * (2 * perMinute) * kBoostedShare);
}

QString WelcomeBackController::RecalculateReward() {
    const MergeController& timers = *MergeController::Instance();
    const DateTime now = Clock::UtcNow();
    // A changed exit time means a new absence, so the amount pending from the last one is carried
    // over. With the same exit time carriedOver_ stays put, and the absence is recounted rather
    // than added twice: 500 pending and 200 newly earned give 700, however often this runs.
    if (std::exchange(countedExit_, timers.LastExitTimer()) != timers.LastExitTimer())
        carriedOver_ = coinsToAdd;
    coinsToAdd = SaturatingAdd(
        carriedOver_, RewardFor(UserProgress::Current()->CoinsPerSecond(), (now - countedExit_) / kSecondsPerMinute,
                                (timers.IncomeBoostExpirationTimer() - now) / kSecondsPerMinute));
    return Format(Localization::Translate("WelcomeBackPopup.DoubleText"),
                  Highlighted(CounterText::UpdateText(coinsToAdd)),
                  Highlighted(CounterText::UpdateText(SaturatingMultiply(coinsToAdd, 2)).toUpper()));
}

void WelcomeBackController::ShowPopup(const QString& description) {
    // A popup that is still open is reused and just gets the new text, which keeps its handlers
    // from being added again. The QPointer turns null by itself if the popup is destroyed.
    if (!popup_) {
        popup_ = ProductPopup::Fetch<GameReturnPopup1>(_popupToShow == kOldPopup ? oldPopupName : newPopupName);
        if (!popup_)
            return;
        popup_->OnDouble.Add(this, &WelcomeBackController::OnBoostButtonClick);
        popup_->OnClose.Add(this, [this] { OnClose(false); });
    }
    popup_->Show(description);
}

void WelcomeBackController::OnBoostButtonClick() {
    // Nothing is paid or hidden at this point, so the popup stays open for the plain amount until
    // the ad finishes.
    AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnAdsDidFinish(); }, "GameReturnBonus");
}

void WelcomeBackController::OnAdsDidFinish() {
    coinsToAdd *= 2;
    OnClose(true);
}

void WelcomeBackController::OnClose(bool doubled) {
    if (popup_)
        std::exchange(popup_, nullptr)->Hide();
    // Taking the sum and leaving zero means that another close pays nothing more.
    const quint64 coins = std::exchange(coinsToAdd, 0);
    carriedOver_ = 0;
    UserProgress::Current()->AddCoins(coins);
    // The absence ends here: left unchanged, the old exit time would let IsAvailable offer the
    // same period again. The save follows, so that the coins and the new time are both set before
    // it.
    MergeController::Instance()->UpdateLastExitTimer(Clock::UtcNow());
    GameController::Instance()->SaveGame();
    SkyconfInitializer::LogEvent(SkyconfEventKeys::GameReturnPopup,
                                 {{"Gold", static_cast<qint64>(coins)}, {"State", doubled ? "Yes" : "No"}});
}
