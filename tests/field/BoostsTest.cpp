/*
 * Follows the boosts from the button through the video to their effect and their end, using a
 * clock that the tests move forward.
 */
#include "FieldLifeTest.h"
#include "field/boosts/BoostController.h"

namespace {

using BoostsTest = FieldLifeTest;

TEST_F(BoostsTest, AVideoStartsEachBoostAndItRunsOutOnTheWallClock) {
    // The income before any boost is the baseline for both later comparisons.
    Place(1);
    Stats().UpdateGoldPerSecond();
    const quint64 income = Progress().CoinsPerSecond();
    Press("BoostButton");
    for (const QString boost : {"IncomeBoost", "DamageBoost", "BlockBoost"}) {
        Press(boost + "/StartButton");
        WatchVideo(player);
        player.Wait(1);
        // Pressing again while the boost runs must not bring up another video.
        Press(boost + "/StartButton");
        EXPECT_FALSE(player.Sees("AdCard"));
    }

    // Five minutes with the game closed leave the boosts running; five more end them.
    Restart(300);
    EXPECT_EQ(Progress().CoinsPerSecond(), 2 * income);
    EXPECT_EQ(Stats().Damage(), 6);
    EXPECT_EQ(Stats().DefaultBlockLevelBonus(), 2);

    player.Events();
    player.Away(300);
    player.Wait(3);
    EXPECT_EQ(Reported("Booster_Use"), 3);
    EXPECT_EQ(Progress().CoinsPerSecond(), income);
    EXPECT_FALSE(BoostController::Instance()->HasActiveBoosters());
}

TEST_F(BoostsTest, AGrantExtendsARunningBoost) {
    BoostController::Instance()->OnDamageAdsDidFinish();
    player.Away(7 * 60);
    BoostController::Instance()->OnDamageAdsDidFinish();
    Press("BoostButton");
    // Two equal grants less seven minutes leave just under thirteen, so each is worth ten.
    EXPECT_TRUE(player.Text("DamageBoost/Timer").startsWith("12:5"));
    EXPECT_EQ(player.Text("IncomeBoost/Timer"), "00:00");
}

} // namespace
