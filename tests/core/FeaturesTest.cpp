/*
 * Checks how remote switches change the stored feature flags over several launches, and what the
 * player gets back when premium islands are forced off. Each RestartWith begins a launch with the
 * given remote values, and the flags and progress are read after it.
 */
#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "support/PlayingTest.h"
#include "village/VillageProgress.h"

using FeaturesTest = PlayingTest;

TEST_F(FeaturesTest, SwitchesStickUntilTheyAreForcedBack) {
    EXPECT_EQ(player.Get("FeaturesState").value_or(""),
              R"({"premiumIslandsSeen":false,"premiumIslandsOn":false,"trePrice":0,"gcPrice":0,)"
              R"("clctblOrderOffSeen":false,"clctblOrderOn":true})");

    const std::pair<const char*, bool> launches[]{
        {R"({"premium_strctr": true, "clctbl_order_on": false})", true},
        {"{}", true},
        {R"({"premium_strctr_force_off": true, "clctbl_order_force_on": true})", false}};
    // The two switches start opposite and are moved together, so one expected value serves both.
    // The empty config in the middle shows that the first launch's choice was stored.
    for (const auto& [remote, switched] : launches) {
        RestartWith(remote);
        EXPECT_EQ(FeaturesState::Instance()->PremiumIslandsOn(), switched) << remote;
        EXPECT_EQ(FeaturesState::Instance()->CltblOrderOn(), !switched) << remote;
    }
}

TEST_F(FeaturesTest, IslandsSwitchedOffAreRefundedOnceEvenIfTheGameIsThenKilled) {
    RestartWith(R"({"premium_strctr": true})");
    FeaturesState::Instance()->SetGCPrice(1234);
    UserProgress::Current()->OnItemPurchased("gc_island", false);
    UserProgress::Current()->SetBuildingState("Mansion Level 1", false, 17);
    UserProgress::Current()->SetBuildingState("1st Farm LVL 1", false, 3);

    RestartWith(R"({"premium_strctr_force_off": true})");
    // The kill comes straight after the refund. Paying again on the next launch would give 2468
    // emeralds instead of 1234.
    player.Kill();
    Play();

    EXPECT_EQ(VillageProgress::Instance()->Emeralds(), 1234);
    EXPECT_EQ(VillageProgress::Instance()->BuildingBlocks(), 17);
    EXPECT_FALSE(UserProgress::Current()->IsItemPurchased("gc_island"));
    EXPECT_EQ(UserProgress::Current()->GetBuildingState("Mansion Level 1").bricks, 0);
    // This building is not refunded: its 3 bricks stay, and only the mansion's 17 return as
    // blocks.
    EXPECT_EQ(UserProgress::Current()->GetBuildingState("1st Farm LVL 1").bricks, 3);
}
