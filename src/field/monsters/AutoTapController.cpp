/*
 * Taps at a steady interval while the bonus is on, and works out on return how many taps fell due
 * in the meantime. OnDisable notes the time and whether tapping was on. OnEnable restarts the
 * routine through UpdateStatus and then hands the missed taps to the monster, or to the rock if
 * there is none.
 */
#include "field/monsters/AutoTapController.h"

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/monsters/MonsterFight.h"
#include "items/potions/BonusState.h"
#include "village/bonuses/VillageBonusController.h"

namespace {

// Its own last tap lies one delay back, give or take rounding, and must not pass for the player's.
constexpr double kSlack = 0.001;

double Delay() {
    return VillageBonusController::Instance()->PassiveTapDelay;
}

} // namespace

void AutoTapController::Start() {
    UpdateStatus(BonusState::Instance()->IsAutoTapEnabled());
}

void AutoTapController::UpdateStatus(bool status) {
    isEnabled = status;
    tapping_.Stop();
    // The delay is fixed when the routine starts, so a new one takes effect at the next
    // UpdateStatus.
    if (isEnabled && Delay() > 0)
        tapping_ = Every(Delay(), [this, delay = Delay()] { TapIfIdle(delay); });
}

void AutoTapController::TapIfIdle(double delay) const {
    // With a delay of 2 and the last tap at 10, nothing happens until about 12.
    const GameController& game = *GameController::Instance();
    // A progress reset takes the bonus away.
    if (Delay() <= 0 || Clock::Time() + kSlack < game.Mining().LastTapTime() + delay)
        return;
    if (std::ranges::none_of(blockerPopups, &Popups::IsVisible))
        game.Fight().OnAutoTap(game.tapButton->mapToScene(game.tapButton->boundingRect().center()));
}

void AutoTapController::OnDisable() {
    isPreviouslyEnabled = isEnabled && Delay() > 0;
    exitTime = Clock::Time();
}

void AutoTapController::OnEnable() {
    // No exit time means that it was not disabled before, so there is nothing to make up for.
    if (!exitTime)
        return;
    const double away = Clock::Time() - *std::exchange(exitTime, {});
    UpdateStatus(BonusState::Instance()->IsAutoTapEnabled());
    // The bonus must have been on both before and after, and a zero delay must not reach the
    // division below.
    if (!isPreviouslyEnabled || !isEnabled || Delay() <= 0)
        return;
    // Being away for 25 seconds with a delay of 10 gives 2 taps, and the rest is dropped.
    const int taps = static_cast<int>(away / Delay());
    Log::Info("Need to do {0} autotaps", taps);
    const GameController& game = *GameController::Instance();
    game.Fight().HasMonster() ? game.Fight().OnMonsterMultipleTaps(taps) : game.Mining().SpawnChestsFromTaps(taps);
}
