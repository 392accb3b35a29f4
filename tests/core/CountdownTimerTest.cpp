/*
 * Runs a countdown made from QML against the test clock and checks what it shows, what it stores
 * and when it ends. The remaining seconds and the moment of leaving are kept under keys built from
 * timerId, so a new timer with the same id takes up the old wait. The tests hide the panel, send
 * the game away, kill it or write those keys by hand, then compare the time left.
 */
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

    // Makes the timer without running a frame, so that a test can act on it before its first one.
    // Open adds that frame.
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
    // A second that has begun counts as whole: with 86399.5 left the text is still 24:00:00, and
    // after 60.5 seconds it is 23:59:00.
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
    // The 10 hidden seconds and the 590 away add up to 600.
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
    // ReduceTimer takes off five hours: 8 h less 600 s becomes 3 h less 600 s, and the 600 s after
    // the kill bring it to 3 h less 1200 s.
    EXPECT_NEAR(timer->TimeRemaining, 3 * kHour - 1200, 1);

    player.Away(3 * kHour);
    EXPECT_FALSE(timer->TimerIsRunning);
    EXPECT_EQ(Shown(), "00:00:00");
}

// From a damaged save, or a clock that was set far forward while it was away and then put right.
TEST_F(CountdownTimerTest, AWaitLongerThanTheWholeCountdownStandsAtItsLength) {
    timer->StartTimer(kHour);
    player.Frame();
    const QString now = *player.Get("CountdownTimer_TestDisabledTime");
    // The first three pairs carry too large a remainder. The last has only 60 seconds left, so
    // there it is the stored moment that makes the wait longer than 7200.
    const std::vector<std::pair<QString, QString>> saves{{"1e30", now}, {"3.4e38", now}, {"7300", now}, {"60", "-5"}};
    for (const auto& [remain, moment] : saves) {
        player.Set("CountdownTimer_TestRemain", remain);
        player.Set("CountdownTimer_TestDisabledTime", moment);
        panel = Make("import Delvewick.Core\nItem { CountdownTimer { timerId: 'Test'; duration: 7200 } }");
        timer = Scene::Component<CountdownTimer>(panel);
        player.Wait(0.5);
        EXPECT_TRUE(timer->TimerIsRunning) << remain.toStdString();
        EXPECT_EQ(Shown(), "02:00:00") << remain.toStdString();
        EXPECT_TRUE(Logged("is longer than its 7200, which stands for it")) << remain.toStdString();
    }
}

TEST_F(CountdownTimerTest, AResetEndsItAndAClockSetBackDoesNotStartIt) {
    int finishes = 0;
    timer->OnTimerFinished.Add(&player, [&] { ++finishes; });
    timer->StartTimer(kHour);
    GameController::OnGameReset.Raise();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(player.Get("CountdownTimer_TestDisabledTime"), "0");

    // A negative absence sets the clock back an hour. The reset has stored 0 as the moment, and a
    // timer in that state must stay stopped.
    player.Away(-kHour);
    EXPECT_FALSE(timer->TimerIsRunning);
}

} // namespace
