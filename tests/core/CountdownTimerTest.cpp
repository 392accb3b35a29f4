#include "core/timer/CountdownTimer.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "support/GameTest.h"

namespace {

constexpr float kHour = 3600;

class CountdownTimerTest : public GameTest {
protected:
    void SetUp() override { Open(); }

    void Declare() {
        panel = Make("import Delvewick.Core\nItem { CountdownTimer { timerId: 'Test' } }");
        timer = Scene::Component<CountdownTimer>(panel);
    }

    void Open() {
        Declare();
        player.Frame();
    }

    QString Shown() const { return timer->property("timeText").toString(); }

    QQuickItem* panel = nullptr;
    CountdownTimer* timer = nullptr;
};

TEST_F(CountdownTimerTest, ItShowsTheSecondsBegunAndStandsStillWithGameTime) {
    timer->StartTimer(24 * kHour);
    player.Wait(0.5);
    EXPECT_EQ(Shown(), "24:00:00");
    player.Wait(60);
    EXPECT_EQ(Shown(), "23:59:00");
    Clock::SetTimeScale(0);
    player.Wait(5);
    EXPECT_EQ(Shown(), "23:59:00");
}

TEST_F(CountdownTimerTest, ItCatchesUpAfterHidingTheBackgroundAndAKill) {
    timer->StartTimer(8 * kHour);
    panel->setVisible(false);
    player.Wait(10);
    panel->setVisible(true);
    EXPECT_NEAR(timer->TimeRemaining, 8 * kHour - 10, 1);

    player.Away(590);
    EXPECT_NEAR(timer->TimeRemaining, 8 * kHour - 600, 1);

    timer->ReduceTimer();
    player.Frame();
    player.Kill();
    EXPECT_LT(player.Get("CountdownTimer_TestDisabledTime")->toLongLong(), 0);
    player.Away(600);

    // Hidden again before its first frame, it must leave the stored wait alone.
    Declare();
    panel->setVisible(false);
    panel->setVisible(true);
    player.Frame();
    EXPECT_NEAR(timer->TimeRemaining, 3 * kHour - 1200, 1);

    player.Away(3 * kHour);
    EXPECT_FALSE(timer->TimerIsRunning);
    EXPECT_EQ(Shown(), "00:00:00");
}

TEST_F(CountdownTimerTest, AResetEndsItAndAClockSetBackDoesNotStartIt) {
    int finishes = 0;
    timer->OnTimerFinished.Add(&player, [&] { ++finishes; });
    timer->StartTimer(kHour);
    GameController::OnGameReset.Raise();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(player.Get("CountdownTimer_TestDisabledTime"), "0");

    player.Away(-kHour);
    EXPECT_FALSE(timer->TimerIsRunning);
}

} // namespace
