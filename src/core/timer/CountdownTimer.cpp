#include "core/timer/CountdownTimer.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SavedDocument.h"
#include "field/GameController.h"

namespace {

constexpr float kReduction = 5 * 60 * 60;
// A clock set far back makes a wait of any length.
constexpr float kLongestShown = 1000 * 60 * 60 - 1;

// A stored moment is its ticks in UTC under a top bit that marks it as read from the local clock.
constexpr quint64 kLocalMark = 1ULL << 63;
constexpr qint64 kTickBits = (1LL << 62) - 1;

} // namespace

void CountdownTimer::Awake() {
    // Seconds left, or -1, and the moment they were counted from.
    SavedDocuments::Note(RemainKey(), SavedDocuments::ValueLister<float>(), true);
    SavedDocuments::Note(MomentKey(), SavedDocuments::ValueLister<qint64>(), true);
    if (ResetTimer)
        Preferences::Current().SetFloat(RemainKey(), kNoCountdown);
    GameController::OnGameReset.Add(this, &CountdownTimer::OnGameReset);
}

void CountdownTimer::OnEnable() {
    if (isStarted_)
        RestoreTimer();
}

void CountdownTimer::Start() {
    isStarted_ = true;
    RestoreTimer();
}

void CountdownTimer::Update() {
    if (!TimerIsRunning)
        return;
    if (TimeRemaining <= 0)
        return StopTimer();
    // Over hours, a float is too coarse to lose a frame's length at a time; the remainder is carried along.
    const double exact = TimeRemaining + carried_ - Clock::DeltaTime();
    TimeRemaining = static_cast<float>(exact);
    carried_ = exact - TimeRemaining;
    DisplayTime(TimeRemaining);
}

void CountdownTimer::OnApplicationPause(bool paused) {
    if (!IsActiveAndEnabled())
        return;
    paused ? StoreTimer() : OnEnable();
}

void CountdownTimer::StartTimer(float timeRemainingSeconds) {
    TimeRemaining = timeRemainingSeconds;
    Publish(TimerIsRunning, true);
    StoreTimer();
    OnTimerStarted.Raise();
}

void CountdownTimer::StopTimer() {
    TimeRemaining = kNoCountdown;
    Publish(TimerIsRunning, false);
    DisplayTime(TimeRemaining);
    OnTimerFinished.Raise();
}

void CountdownTimer::ReduceTimer() {
    if (!TimerIsRunning)
        return;
    TimeRemaining -= kReduction;
    StoreTimer();
}

void CountdownTimer::Reset() {
    StopTimer();
    Preferences::Current().SetFloat(RemainKey(), kNoCountdown);
    Preferences::Current().SetString(MomentKey(), "0");
}

void CountdownTimer::StoreTimer() {
    // Before its first frame it has not read the stored countdown, and would write "none" over it.
    if (!isStarted_)
        return;
    const auto moment = static_cast<qint64>(kLocalMark | static_cast<quint64>(Clock::UtcNow().Ticks()));
    Preferences::Current().SetFloat(RemainKey(), TimeRemaining);
    Preferences::Current().SetString(MomentKey(), QString::number(moment));
}

void CountdownTimer::RestoreTimer() {
    const float stored = Preferences::Current().GetFloat(RemainKey(), kNoCountdown);
    const qint64 moment = Preferences::Current().GetString(MomentKey(), "0").toLongLong();
    const double away = Clock::UtcNow() - DateTime::FromTicks(moment & kTickBits);
    // A clock that was set back must not turn "no countdown" into a wait.
    if (stored < 0 || away > stored)
        return StopTimer();
    TimeRemaining = stored - static_cast<float>(away);
    // A wait longer than the whole countdown comes of a damaged save, or of a clock that was set forward and then back.
    if (duration > 0 && TimeRemaining > duration) {
        Log::Warning("The saved countdown {0} of {1} seconds is longer than its {2}, which stands for it", Id,
                     TimeRemaining, duration);
        TimeRemaining = duration;
    }
    Publish(TimerIsRunning, true);
    OnTimerStarted.Raise();
}

void CountdownTimer::DisplayTime(float timeToDisplay) {
    // The label shows the seconds begun.
    Publish(timeText_, FormatHoursMinutesSeconds(std::min(timeToDisplay + 1, kLongestShown)));
    Q_EMIT ticked();
}
