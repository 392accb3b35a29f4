/*
 * Plays random actions against the game and stops at the first sign of trouble. Act picks from a
 * weighted table, runs the action through the player, starts the game again if the action ended
 * it, and then looks at the balances and the warnings. The choices come from one generator, so
 * adding or reordering a draw anywhere changes what a given seed does.
 */
#include "drive/Monkey.h"

#include "core/progress/UserProgress.h"
#include "drive/Sight.h"
#include "engine/Format.h"
#include "engine/Stage.h"

namespace {

// No honest purse comes near this; one that went below zero lands far above it.
constexpr quint64 kWrappedCoins = 1ULL << 63;
// Erasing the progress is rarely let through, or no saved game would stay a late one for long.
// Its way out, which is hidden while a popup opened as it faded away still covers it.
constexpr auto kKeepPlaying = "RestartPopup/CloseButton";
constexpr int kOneInToErase = 50;

} // namespace

struct Monkey::Action {
    const char* name;
    int weight;
    void (Monkey::*run)();
};

void Monkey::Act(int actions) {
    static constexpr std::array<Action, 9> kActions{{
        {"tap a control", 560, &Monkey::TapControl},
        {"tap anywhere", 80, &Monkey::TapAnywhere},
        {"drag between controls", 160, &Monkey::DragBetweenControls},
        {"swipe", 60, &Monkey::Swipe},
        {"hold", 25, &Monkey::HoldControl},
        {"wait", 100, &Monkey::Wait},
        {"pause", 7, &Monkey::PauseInMidTouch},
        {"change the clock", 6, &Monkey::ChangeClock},
        {"restart", 2, &Monkey::Restart},
    }};
    // This must equal the sum of the weights. Were it larger, a roll could walk past the end of
    // the table; were it smaller, the last actions would lose their share.
    constexpr int kTotalWeight = 1000;

    EnsureRunning();
    for (int number = 1; number <= actions; ++number) {
        const Action* action = kActions.data();
        // Each weight passed is taken off the roll: 700 becomes 140 after the first entry and 60
        // after the second, which is below 160, so a drag between controls is chosen.
        for (int roll = dice_.bounded(kTotalWeight); roll >= action->weight; ++action)
            roll -= action->weight;
        try {
            (this->*action->run)();
            EnsureRunning();
            CheckBalances();
            if (const QStringList warnings = player_.TakeWarnings(); !warnings.isEmpty())
                throw PlayerError(warnings.first());
        } catch (const PlayerError& error) {
            throw PlayerError(Format("action {0} ({1}): {2}", number, action->name, error.what()));
        }
    }
}

void Monkey::TapControl() {
    // The dice are thrown only while the button shows; then 49 taps in 50 go to it, and the rest
    // to any control.
    if (player_.Sees(kKeepPlaying) && dice_.bounded(kOneInToErase) != 0)
        return player_.Tap(kKeepPlaying);
    player_.TapAt(AnyControl());
}

void Monkey::TapAnywhere() {
    player_.TapAt(AnyPoint());
}

void Monkey::DragBetweenControls() {
    // The start is drawn in a statement of its own, because C++ leaves the order of evaluating
    // arguments open and the same seed could then give swapped ends.
    const QPointF from = AnyControl();
    player_.DragBetween(from, AnyControl());
}

void Monkey::Swipe() {
    player_.Press(AnyPoint());
    // The upper bound is excluded, so there are one to three moves.
    for (int move = dice_.bounded(1, 4); move > 0; --move)
        player_.MoveTo(AnyPoint());
    player_.Release();
}

void Monkey::HoldControl() {
    player_.Press(AnyControl());
    Wait();
    player_.Release();
}

void Monkey::Wait() {
    // One wait in ten lasts up to 6 seconds, the others up to 0.8.
    player_.Wait(dice_.bounded(dice_.bounded(10) == 0 ? 6.0 : 0.8));
}

void Monkey::PauseInMidTouch() {
    player_.Press(AnyControl());
    player_.MoveTo(AnyPoint());
    // The finger stays down while the game is in the background, and is lifted only after it has
    // come back.
    player_.Away(dice_.bounded(120.0));
    player_.Release();
}

void Monkey::ChangeClock() {
    constexpr std::array kSpans{60.0, 3600.0, 86'400.0, 400 * 86'400.0};
    const double span = kSpans.at(dice_.bounded(static_cast<int>(kSpans.size())));
    // The shift lies between minus and plus the span: for an hour, a draw from 0 to 7200 less
    // 3600. A negative one sets the clock back.
    player_.Away(dice_.bounded(2 * span) - span);
}

void Monkey::Restart() {
    if (dice_.bounded(2) == 0) {
        player_.Quit();
    } else {
        player_.Kill();
    }
    // The game is closed here, so Away only moves the clock, and the next launch finds another
    // time.
    if (dice_.bounded(2) == 0)
        ChangeClock();
}

void Monkey::EnsureRunning() {
    if (player_.IsRunning())
        return;
    player_.Start();
    // Either screen counts as past the loader.
    if (!player_.WaitFor([&] { return player_.Sees("MainScreen") || player_.Sees("ConsentButton"); }))
        throw PlayerError("the game does not get past its loader");
}

void Monkey::CheckBalances() const {
    const UserProgress& progress = *UserProgress::Current();
    if (progress.Coins() >= kWrappedCoins || progress.Emeralds() < 0 || progress.Goods() < 0 ||
        progress.BuildingBlocks() < 0) {
        throw PlayerError(Format("a balance has wrapped: {0} coins, {1} emeralds, {2} goods, {3} bricks",
                                 progress.Coins(), progress.Emeralds(), progress.Goods(), progress.BuildingBlocks()));
    }
}

QPointF Monkey::AnyPoint() {
    const Stage& stage = Run::Current().GetStage();
    const double x = dice_.bounded(stage.width());
    return stage.mapToScene({x, dice_.bounded(stage.height())});
}

QPointF Monkey::AnyControl() {
    const QList<QQuickItem*> controls = Sight::Controls(&Run::Current().GetStage());
    // An empty list falls back to a random point, so the list is never indexed when it has
    // nothing.
    return controls.isEmpty() ? AnyPoint() : Sight::Centre(controls[dice_.bounded(controls.size())]);
}
