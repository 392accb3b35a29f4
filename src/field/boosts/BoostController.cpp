/*
 * Keeps the end times of three boosts and switches each on and off as its time is granted or runs
 * out. A watched video leads to Grant, which extends the end, stores it in MergeController and
 * saves the game. UpdateButtons takes in the stored ends, while CheckUpdates runs on a timer and
 * retires what has run out. Both go through SetActive, which tells listeners and the player's
 * stats, and then redraw the rows.
 */
#include "field/boosts/BoostController.h"

#include "core/ads/AdwellController.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/stats/PlayerStats.h"

namespace {

// What tells one boost from another.
struct BoostKind {
    // The video's placement, and the boost's name in analytics.
    const char* type;
    // Member pointers to the getter and setter of this boost's stored end, so that one set of
    // methods can serve every kind.
    DateTime (MergeController::*savedEnd)() const;
    void (MergeController::*saveEnd)(DateTime);
    Event<bool>* updated;
    void (*refresh)(PlayerStats&);
};

// Indexed by Kind, so the entries must stand in the order of that enum: income, damage, block.
constexpr std::array<BoostKind, 3> kBoosts{{
    {"GoldBooster", &MergeController::IncomeBoostExpirationTimer, &MergeController::UpdateIncomeBoostExpirationTimer,
     &BoostController::IncomeBoostUpdated, [](PlayerStats& stats) { stats.UpdateGoldPerSecond(); }},
    {"AttackBooster", &MergeController::DamageBoostExpirationTimer, &MergeController::UpdateDamageBoostExpirationTimer,
     &BoostController::DamageBoostUpdated, [](PlayerStats& stats) { stats.UpdateDamageStat(); }},
    {"MineBooster", &MergeController::BlockBoostExpirationTimer, &MergeController::UpdateBlockBoostExpirationTimer,
     &BoostController::BlockBoostUpdated, [](PlayerStats& stats) { stats.UpdateBlockStat(); }},
}};

// Under a second, so that the labels skip none.
constexpr float kShortestTick = 0.8F;
constexpr float kLongestTick = 0.9F;

void LogUse(const BoostKind& boost, const char* state) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BoosterUse, {{"Type", boost.type}, {"State", state}});
}

} // namespace

void BoostController::OnEnable() {
    UpdateButtons();
    countdown_ = Every(Random::Real(kShortestTick, kLongestTick), [this] { CheckUpdates(); });
}

void BoostController::Start() {
    OnLocalize();
    UpdateButtons();
}

void BoostController::OnLocalize() {
    Publish(boostText, Translated("BoostPopup.DoubleText"));
}

bool BoostController::HasActiveBoosters() const {
    return std::ranges::any_of(boosts_, &Boost::active);
}

double BoostController::SecondsLeft(Kind kind) const {
    return std::max(0.0, boosts_[kind].expirationTime - Clock::UtcNow());
}

void BoostController::RequestVideo(Kind kind) {
    // A running boost cannot be extended from its button. The time is added in the callback, not
    // when the video is requested.
    if (!boosts_[kind].active)
        AdwellController::Instance()->ShowRewardedAd(
            this, [this, kind] { Grant(kind); }, kBoosts[kind].type);
}

void BoostController::Grant(Kind kind) {
    DateTime& end = boosts_[kind].expirationTime;
    // Time is added to whichever is later, the old end or now: with three minutes left the boost
    // gets thirteen, and one that ended an hour ago gets ten.
    end = std::max(end, Clock::UtcNow()).AddSeconds(kGrantMinutes * kSecondsPerMinute);
    (MergeController::Instance()->*kBoosts[kind].saveEnd)(end);
    UpdateButtons();
    // The new end is already in MergeController by now, so it is there for the save.
    GameController::Instance()->SaveGame();
    LogUse(kBoosts[kind], "Start");
}

void BoostController::UpdateButtons() {
    for (const Kind kind : kKinds) {
        DateTime& end = boosts_[kind].expirationTime;
        // The later end wins, so a stale stored time cannot shorten a boost.
        end = std::max(end, (MergeController::Instance()->*kBoosts[kind].savedEnd)());
        SetActive(kind, SecondsLeft(kind) > 0);
    }
    Draw();
}

void BoostController::CheckUpdates() {
    for (const Kind kind : kKinds) {
        // Testing the active flag keeps the end from being logged again on later ticks.
        if (boosts_[kind].active && SecondsLeft(kind) <= 0) {
            SetActive(kind, false);
            LogUse(kBoosts[kind], "End");
        }
    }
    Draw();
}

void BoostController::SetActive(Kind kind, bool active) {
    // Listeners and stats hear of changes alone, not of each tick or of extra time for a running
    // boost.
    if (boosts_[kind].active == active)
        return;
    // The flag changes first, so that listeners and the stats refresh that ask about the boost get
    // the new answer.
    Publish(boosts_[kind].active, active);
    kBoosts[kind].updated->Raise(active);
    kBoosts[kind].refresh(GameController::Instance()->Stats());
}

void BoostController::Draw() {
    QList<QVariantMap> rows;
    for (const Kind kind : kKinds) {
        rows.append({{"available", !boosts_[kind].active},
                     {"timer", FormatMinutesSeconds(SecondsLeft(kind))},
                     {"minutesLeft", SecondsLeft(kind) / kSecondsPerMinute}});
    }
    rows_.Set(rows);
}
