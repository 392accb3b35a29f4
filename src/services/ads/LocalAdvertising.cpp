/*
 * Plays the part of an advertising network with delayed replies and a countdown card. `Load` marks
 * a kind as ready, `Show` uses it up and starts the countdown, and `Close` ends it and settles the
 * reward.
 */
#include "services/ads/LocalAdvertising.h"

#include "engine/Log.h"
#include "services/Later.h"

void LocalAdvertising::Initialize(Reply<> reply) {
    Later(reply);
}

void LocalAdvertising::ShowIntegrationChecker() {
    Log::Warning("Advertising comes from the local stand-in: a card of {0} s, and no network", kSeconds);
}

void LocalAdvertising::Load(AdKind kind, const QString& unitId) {
    Later([this, kind, unitId] {
        if (loadsFail_ || unitId.isEmpty())
            return OnLoadFailed.Raise(kind);
        if (!loaded_.contains(kind))
            loaded_.append(kind);
        OnLoaded.Raise(kind);
    });
}

void LocalAdvertising::Show(AdKind kind) {
    // Readiness has to be read before the next line removes the kind, or nothing would ever
    // display.
    const bool displays = IsReady(kind) && !displaysFail_;
    loaded_.removeAll(kind);
    Later([this, kind, displays] { (displays ? OnDisplayed : OnDisplayFailed).Raise(kind); });
    if (!displays)
        return;
    showing_ = kind;
    CountDownFrom(kSeconds);
}

void LocalAdvertising::CountDownFrom(int seconds) {
    secondsLeft_ = seconds;
    OnCardChanged.Raise();
    // The card goes through 3, 2, 1 and 0, one second apart, and then stops rescheduling.
    if (seconds > 0)
        countdown_ = Later([this, seconds] { CountDownFrom(seconds - 1); }, 1);
}

void LocalAdvertising::Click() {
    if (showing_)
        OnClicked.Raise(*showing_);
}

void LocalAdvertising::Close() {
    // Emptying `showing_` at once makes a second close do nothing.
    const std::optional<AdKind> kind = std::exchange(showing_, {});
    if (!kind)
        return;
    countdown_.Stop();
    OnCardChanged.Raise();
    if (kind == AdKind::Rewarded && secondsLeft_ == 0)
        OnRewardReceived.Raise();
    OnHidden.Raise(*kind);
}

void LocalAdvertising::SetLoadsFail(bool fail) {
    loadsFail_ = fail;
    if (!fail)
        return;
    // The list is emptied before anyone is told, so listeners already find nothing ready.
    for (const AdKind kind : std::exchange(loaded_, {}))
        OnLoadFailed.Raise(kind);
}
