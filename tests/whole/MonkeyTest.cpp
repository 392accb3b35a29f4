/*
 * Plays seeded random actions on a new game and on an advanced one, then checks that two runs from
 * equal seeds record the same events.
 */
#include "drive/Monkey.h"
#include "support/PlayingTest.h"

namespace {

constexpr int kActions = 2000;

using NewGameMonkeyTest = GameTest;
using MonkeyTest = PlayingTest;

TEST_F(NewGameMonkeyTest, TheFirstRunSurvivesRandomTouches) {
    Monkey(player, 1).Act(kActions);
}

TEST_F(MonkeyTest, AGameWithEverythingOnSurvivesRandomTouches) {
    SetHighestRung(40);
    FillField(35);
    player.Launch().remoteConfig = ProjectFile("data/remote/everything-on.json");
    Restart();
    Monkey(player, 2).Act(kActions);
}

TEST_F(NewGameMonkeyTest, TheSameSeedGivesTheSameRun) {
    const auto play = [] {
        // A fresh profile for each call keeps the second run from starting on the first one's
        // save.
        const QTemporaryDir folder;
        Player twin({.launch = {.profile = folder.path()}, .seed = 7});
        twin.Set("UserProgress", R"({"tutorialPassed":true})");
        Monkey(twin, 7).Act(500);
        return twin.Events();
    };
    const QStringList first = play();
    // Two empty runs would be equal as well.
    EXPECT_GT(first.size(), 20);
    EXPECT_EQ(play(), first);
}

} // namespace
