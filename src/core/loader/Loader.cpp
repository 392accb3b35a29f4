/*
 * Drives the loading screen with one routine, while the target scene loads in the background. Load
 * first plays a pretended stretch of the bar, then waits in turn for the remote configuration, the
 * consent and the scene, and activates the scene last. Update runs beside it each frame and moves
 * the bar with the real load once the pretended stretch is over. The consent button reaches the
 * waiting routine only through the isConsentGiven flag, which the routine polls.
 */
#include "core/loader/Loader.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Run.h"
#include "engine/SavedDocument.h"
#include "engine/Stage.h"
#include "services/Services.h"
#include "services/system/NotificationService.h"

namespace {

// Up to here the bar only pretends, for about this many seconds; the real load moves it on to `Stage::kLoaded`.
constexpr float kFakeLoad = 0.6F;
constexpr float kFakeLoadTime = 2.5F;
constexpr float kSmallestStep = 0.05F;
constexpr float kLargestStep = 0.2F;
constexpr double kSlowPoll = 0.5;
constexpr double kQuickPoll = 0.1;

Stage& TheStage() {
    return Run::Current().GetStage();
}

} // namespace

// The scene load starts before the routine, so the pretended progress and the waits for
// configuration and consent cost no loading time.
void Loader::Start() {
    TheStage().LoadSceneInBackground(sceneToLoad);
    Log::SetFilter(SkyconfInitializer::Instance()->isDevBuild ? LogLevel::Info : LogLevel::Warning);
    StartRoutine(Load());
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EngineStart);
}

void Loader::Update() {
    // The last pretended step may have gone past where the real load stands; the bar never runs backwards.
    const float loaded = kFakeLoad + TheStage().LoadProgress() * (Stage::kLoaded - kFakeLoad) / Stage::kLoaded;
    // Below kFakeLoad the bar belongs to SimulateProgress. Above it, real progress from 0 to
    // Stage::kLoaded is squeezed into the stretch from 0.6 to Stage::kLoaded, so a load halfway
    // there puts the bar in the middle of that stretch.
    if (progressBar >= kFakeLoad && progressBar <= Stage::kLoaded)
        ShowProgress(std::max(progressBar, loaded));
}

Routine Loader::Load() {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ScreenLoad, {{"stage", "0"}});
    Services::Notifications().RequestPermission();
    co_await SimulateProgress();

    const SkyconfInitializer* remote = SkyconfInitializer::Instance();
    // A failed fetch ends the wait too, so a player without a connection still gets in. The
    // consent switch must be read after this loop, when the fetch has been settled either way.
    while (!remote->initialized && !remote->fetchFailed)
        co_await Seconds(kSlowPoll);
    if (SkyconfInitializer::GetBoolValue(RemoteConfigKeys::CONSENT_ENABLED))
        co_await SettleConsent();

    // The scene may well have finished during the earlier waits; then this loop is skipped.
    while (TheStage().LoadProgress() < Stage::kLoaded)
        co_await Seconds(kQuickPoll);
    ShowProgress(1);
    // Leaves the full bar on screen for a moment before the new scene takes over.
    co_await Seconds(kQuickPoll);
    TheStage().AllowSceneActivation();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ScreenLoad, {{"stage", "1"}});
}

Routine Loader::SimulateProgress() {
    // Ends with the first step that passes 0.6, so the bar leaves here at 0.8 at the most.
    while (progressBar <= kFakeLoad) {
        const float step = Random::Real(kSmallestStep, kLargestStep);
        AddProgress(step);
        // The pause is proportional to the step, which keeps the average speed constant: a step of
        // 0.12 waits 2.5 * 0.12 / 0.6 = 0.5 seconds.
        co_await Seconds(kFakeLoadTime * step / kFakeLoad);
    }
}

Routine Loader::SettleConsent() {
    const bool agreedBefore = StoredConsent();
    if (!agreedBefore) {
        consentWindow->Show();
        // Only OnConsentButtonClick ends this wait; until then the scene is not activated, however
        // long ago it finished loading.
        while (!isConsentGiven)
            co_await Seconds(kSlowPoll);
    }
    SkyconfInitializer::LogEvent(SkyconfEventKeys::ConsentShown, {{"Status", agreedBefore ? "Shown" : "Accepted"}});
}

void Loader::OnConsentButtonClick() {
    isConsentGiven = true;
    SetStoredConsent(1);
    consentWindow->Hide();
    menuClickSfx->Play();
}

namespace {

// 1 once the player has agreed.
const bool kDeclared = SavedDocuments::DeclareValue<int>(Loader::STORED_CONSENT);

} // namespace

bool Loader::StoredConsent() {
    // Only exactly 1 counts as agreement; with any other stored number the window is shown again.
    return Preferences::Current().GetInt(STORED_CONSENT) == 1;
}

void Loader::SetStoredConsent(int value) {
    Preferences::Current().SetInt(STORED_CONSENT, value);
    Preferences::Current().Flush();
}

void Loader::ShowProgress(float value) {
    // Published first because the percentage is computed from the clamped member, not from the
    // argument: 0.456 becomes 46, and 1.1 becomes 100.
    Publish(progressBar, std::clamp(value, 0.0F, 1.0F));
    Publish(percentLoaded, TextUtils::GetPercentageValue(static_cast<int>(std::lrint(progressBar * 100))));
}
