/*
 * Takes advertisements from loading to reporting: Start() reads the rules and initializes the
 * service, whose events drive the rest. Both kinds are loaded at initialization and again after
 * one is hidden or fails to display, while a failed load is tried again after a growing pause. A
 * rewarded request leaves its owner, callbacks and places in members for those events to use, so
 * one request is held at a time. The time of the last interstitial feeds the rules, and an earned
 * reward renews it too.
 */
#include "core/ads/AdwellController.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/AttributionEvents.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/settings/AudioSwitches.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdvertisingService.h"

namespace {

// The minimum interval counts from about when an interstitial ends.
constexpr double kInterstitialSeconds = 15;
// Caps the retry pause at 1 << 6 = 64, however many loads fail in a row.
constexpr int kMostRetryDoublings = 6;

QString UnitId(AdKind kind) {
    const ServiceSettings& settings = ServiceSettings::Current();
    return kind == AdKind::Interstitial ? settings.interstitialUnitId : settings.rewardedHostengineId;
}

void Load(AdKind kind) {
    Services::Advertising().Load(kind, UnitId(kind));
}

// "Shown" goes out as soon as the service has been asked to show. "Finished" follows the display
// of an interstitial, but the reward of a video.
void ReportAd(AdKind kind, const QString& place, const QString& state) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::AdsShown,
                                 {{"Type", EnumName(kind)}, {"Placement", place}, {"State", state}});
}

// Milestones are matched exactly, after the new count is stored: the view that takes it from 4 to
// 5 sends the attribution token and "rv5", the next one sends nothing.
void CountRewardedView() {
    static const QMap<int, const char*> kMilestones{
        {5, AttributionEvents::kRewarded5}, {10, AttributionEvents::kRewarded10}, {20, AttributionEvents::kRewarded20}};
    const int views = SaturatingAdd(UserProgress::Current()->SeenRewarded(), 1);
    UserProgress::Current()->SetSeenRewarded(views);
    if (!kMilestones.contains(views))
        return;
    Services::Attribution().TrackEvent(kMilestones[views]);
    SkyconfInitializer::LogEvent(Format("rv{0}", views));
}

} // namespace

void AdwellController::Start() {
    // Starts the interval at launch, so the first interstitial has to wait for it as well.
    RenewLastInterstitialShowTime();
    rules_.ReadRemoteValues();
    Services::Advertising().Initialize({this, [this] { OnServiceInitialized(); }});
}

void AdwellController::OnServiceInitialized() {
    AdvertisingService& service = Services::Advertising();
    if (validateIntegration)
        service.ShowIntegrationChecker();
    service.OnLoaded.Add(this, [this] { retryAttempt = 0; });
    service.OnLoadFailed.Add(this, &AdwellController::OnLoadFailed);
    service.OnDisplayed.Add(this, &AdwellController::OnDisplayed);
    service.OnDisplayFailed.Add(this, &AdwellController::OnDisplayFailed);
    service.OnClicked.Add(this, &AdwellController::OnClicked);
    service.OnHidden.Add(this, &AdwellController::OnHidden);
    service.OnRewardReceived.Add(this, &AdwellController::OnRewardReceived);
    // Asked for only after the handlers are attached, so that the outcome of these first loads
    // reaches them.
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
}

void AdwellController::RenewLastInterstitialShowTime() {
    lastInterstitialShowTime = Clock::RealTime();
}

// The interval is not renewed here but in OnDisplayed(), so an interstitial that fails to display
// does not hold back the next.
void AdwellController::ShowInterstitial(const QString& place) {
    if (const std::optional<QString> reason = rules_.ReasonToSkip(place, lastInterstitialShowTime))
        return Log::Info("Interstitial skipped since {0}", *reason);
    if (!Services::Advertising().IsReady(AdKind::Interstitial))
        return Log::Info("Interstitial ad not ready at the moment!");
    Services::Advertising().Show(AdKind::Interstitial);
    lastInterstitialPlace = place;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShowAdsImpression, {{"id", UnitId(AdKind::Interstitial)}});
    ReportAd(AdKind::Interstitial, place, "Shown");
}

bool AdwellController::ShowRewardedAd(QObject* owner, Callback callback, const QString& place, const QString& altPlace,
                                      Callback failCallback) {
    if (!Services::Advertising().IsReady(AdKind::Rewarded)) {
        GameController::Instance()->ShowNotificationPopup(Translated("Notifications.AdsUnavailable"));
        // Nothing has been stored and neither callback will run, so the caller has only this
        // result to go by.
        return false;
    }
    // Stored before Show(), so that the service's events find them in place. A new request
    // replaces whatever an earlier one left.
    requester_ = owner;
    actionCallback = std::move(callback);
    failedCallback = std::move(failCallback);
    rewardPending_ = true;
    lastPlace = place;
    // This one goes to the tracker as the id; the other analytics service gets `place` itself.
    altLastPlace = altPlace.isEmpty() ? place : altPlace;
    Services::Advertising().Show(AdKind::Rewarded);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShowAdsImpression, {{"id", altLastPlace}});
    ReportAd(AdKind::Rewarded, place, "Shown");
    return true;
}

// Pausing stops both sources, but resuming wakes only the one for where the player is at that
// moment. With the music switched off, neither is touched.
void AdwellController::PauseMusic(bool pause) {
    if (!MusicButton::IsOn())
        return;
    if (pause) {
        mainAudioSource->Pause();
        villageAudioSource->Pause();
    } else {
        (GameController::Instance()->IsInVillage() ? villageAudioSource : mainAudioSource)->UnPause();
    }
}

// The pause doubles with each failure: 2, 4, 8 and so on, up to 64 from the sixth. One counter
// serves both kinds, so failures of one lengthen the pause of the other, and a successful load of
// either resets it.
void AdwellController::OnLoadFailed(AdKind kind) {
    ++retryAttempt;
    After(1 << std::min(retryAttempt, kMostRetryDoublings), [kind] { Load(kind); });
}

void AdwellController::OnDisplayed(AdKind kind) {
    if (kind != AdKind::Interstitial)
        return;
    Log::Info("Interstitial displayed");
    // Set ahead by the length an interstitial is taken to have: displayed at 100, with an interval
    // of 60, it holds back the next until 175.
    lastInterstitialShowTime = Clock::RealTime() + kInterstitialSeconds;
    OnInterstitialAdsFinished.Raise();
    ReportAd(kind, lastInterstitialPlace, "Finished");
}

void AdwellController::OnDisplayFailed(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        // Lowered first, so that a later OnHidden() does not report the same video as abandoned.
        rewardPending_ = false;
        RunOnce(failedCallback);
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShowAdsError, {{"id", altLastPlace}});
    }
    Load(kind);
}

void AdwellController::OnClicked(AdKind kind) {
    if (kind == AdKind::Interstitial)
        Log::Info("Interstitial clicked");
    const QString id = kind == AdKind::Interstitial ? UnitId(kind) : altLastPlace;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ShowAdsClicked, {{"id", id}});
}

void AdwellController::OnHidden(AdKind kind) {
    // The flag is read and lowered in one step, so a video is reported as abandoned once at most.
    // If the reward came first, the flag is already down and nothing is raised.
    if (kind == AdKind::Rewarded && std::exchange(rewardPending_, false))
        OnRewardedAdAbandoned.Raise();
    Load(kind);
}

void AdwellController::OnRewardReceived() {
    rewardPending_ = false;
    RunOnce(actionCallback);
    // An earned reward puts off the next interstitial by the full interval as well.
    RenewLastInterstitialShowTime();
    ReportAd(AdKind::Rewarded, lastPlace, "Finished");
    CountRewardedView();
}

void AdwellController::RunOnce(Callback& callback) {
    // Emptied before the call, so that a second event cannot run it again, and a callback that
    // asks for another video does not lose the one it has just set. The QPointer turns null when
    // the owner is destroyed, and the callback is then dropped.
    const Callback taken = std::exchange(callback, {});
    if (taken && requester_)
        taken();
}
