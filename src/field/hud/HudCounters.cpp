/*
 * Feeds the player's numbers to HUD labels as short text. Each counter supplies only Value and the
 * event that should trigger a redraw; Redraw then reads the number afresh. Overrides of Awake call
 * the base version first, as that is where the redraw after a game reset is hooked up.
 */
#include "field/hud/HudCounters.h"

#include "core/progress/GameState.h"
#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "field/GameController.h"
#include "field/boosts/BoostController.h"

void HudCounter::Awake() {
    GameController::OnGameReset.Add(this, &HudCounter::Redraw);
}

void HudCounter::Redraw() {
    Publish(text_, CounterText::UpdateText(Value()));
}

quint64 CoinsCounter::Value() const {
    return UserProgress::Current()->Coins();
}

void CoinsCounter::Awake() {
    HudCounter::Awake();
    UserProgress::OnCoinsUpdated.Add(this, &CoinsCounter::Redraw);
}

quint64 CoinsPerSecondCounter::Value() const {
    return UserProgress::Current()->CoinsPerSecond();
}

void CoinsPerSecondCounter::Awake() {
    HudCounter::Awake();
    UserProgress::OnCoinsPerSecondUpdated.Add(this, &CoinsPerSecondCounter::Redraw);
    BoostController::IncomeBoostUpdated.Add(this, &CoinsPerSecondCounter::SetBoosted);
}

// Touches only the flag; the text changes through the separate coins-per-second event.
void CoinsPerSecondCounter::SetBoosted(bool boosted) {
    boosted_ = boosted;
    Q_EMIT boostedChanged();
}

quint64 EmeraldsCounter::Value() const {
    // Clamped before it turns unsigned, as -1 would otherwise show as a number near 18
    // quintillion.
    return std::max(UserProgress::Current()->Emeralds(), 0);
}

void EmeraldsCounter::Awake() {
    HudCounter::Awake();
    UserProgress::OnEmeraldsUpdated.Add(this, &EmeraldsCounter::Redraw);
}

GameState* ScoreCounter::CurrentState() {
    return UserProgress::Current()->GetGameState(UserProgress::Current()->CurrentGameId());
}

quint64 ScoreCounter::Value() const {
    return std::max(CurrentState()->Score(), 0);
}

void ScoreCounter::Start() {
    GameController::OnGameReset.Add(this, &ScoreCounter::Bind);
    Bind();
}

// Runs at start and again after each reset, since the subscription belongs to one state object and
// its replacement has no listeners from here. It does not redraw by itself.
void ScoreCounter::Bind() {
    CurrentState()->StateUpdate.Add(this, &ScoreCounter::Redraw);
}

// Inherits Start and Bind, so the same state event that redraws the score redraws this too.
quint64 TopScoreCounter::Value() const {
    return std::max(CurrentState()->TopScore(), 0);
}
