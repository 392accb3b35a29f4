/*
 * Gives both answers to the restart question, declining first, then checks after a kill that the
 * coins are gone and the emeralds kept.
 */
#include "core/progress/UserProgress.h"
#include "support/PlayingTest.h"

using RestartTest = PlayingTest;

TEST_F(RestartTest, StartingOverAsksFirstAndIsSavedAtOnce) {
    const auto answer = [&](const QString& button) {
        player.Tap("RestartButton");
        player.Wait(0.5);
        player.Tap(button);
        player.Wait(0.5);
    };
    UserProgress::Current()->SetCoins(1'000'000);
    UserProgress::Current()->SetEmeralds(40);
    player.Tap("OptionsButton");
    player.Wait(0.5);

    answer("KeepPlayingButton");
    EXPECT_GE(UserProgress::Current()->Coins(), 1'000'000);
    answer("ConfirmRestartButton");
    EXPECT_FALSE(player.Sees("OptionsPopup"));

    // Only the half second inside answer separates the confirmation from the kill, so the fresh
    // start must be stored by then.
    player.Kill();
    Play();
    EXPECT_LT(UserProgress::Current()->Coins(), 1000);
    EXPECT_EQ(UserProgress::Current()->Emeralds(), 40);
}
