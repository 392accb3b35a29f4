/*
 * Checks how taps on the rock become blocks, and how prices, damage and experience grow from
 * there. Taps count down from ten, and the one that reaches the end puts a closed block on a field
 * that starts with six cells. Tests either tap the button or call the controllers directly, then
 * compare the labels with the state behind them. Both suites share one fixture and differ in name
 * only.
 */
#include "core/progress/GameState.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"
#include "field/stats/LevelCollection.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "support/PlayingTest.h"

namespace {

using MiningTest = PlayingTest;
using ProgressionTest = PlayingTest;

TEST_F(MiningTest, TenTapsGiveAClosedBlockAndAFullFieldTakesNone) {
    for (int tap = 0; tap < 9; ++tap)
        player.Tap("TapButton");
    EXPECT_EQ(player.Text("TapCounter"), "1");
    EXPECT_TRUE(Grid().Blocks().isEmpty());
    player.Tap("TapButton");
    ASSERT_EQ(Grid().Blocks().size(), 1);
    EXPECT_FALSE(Grid().Blocks().first()->Open());

    // One of the six cells is taken, so five chests fill the field. From here on a tap must leave
    // the counter at 10, or progress towards a block would be lost with nowhere to land.
    EXPECT_TRUE(Game().Spawner().SpawnChests());
    EXPECT_TRUE(Logged("Spawned 5 chests"));
    player.Tap("TapButton");
    EXPECT_EQ(Game().Mining().TapCounter(), 10);
    EXPECT_FALSE(Game().Spawner().SpawnChests());
    EXPECT_TRUE(player.Sees("NotificationPopup"));
}

TEST_F(MiningTest, TheHintComesWhenTheRockIsLeftAlone) {
    player.Wait(4.5);
    EXPECT_TRUE(player.Sees("TapHint"));
    player.Tap("TapButton");
    // The tap starts the idle time over, so 2.9 seconds later it is still too early for the hint.
    player.Wait(2.9);
    EXPECT_FALSE(player.Sees("TapHint"));
}

TEST_F(MiningTest, DoubleTapsNeverSkipTheLastTap) {
    Game().Stats().DoubleTapChance = 100;
    // Shortens the whole round from 10 taps to 6, not just the current one: the counter returns to
    // 6 after the block.
    Game().Mining().UpdateTapCounter(-4);
    EXPECT_EQ(player.Text("PickaxeStat"), "6");
    // Each tap counts twice: 6 to 4, then to 2. The next would reach 0 but stops at 1, so the
    // block still needs a tap of its own, after which the round starts at 6 again.
    for (const int left : {4, 2, 1, 6}) {
        player.Tap("TapButton");
        EXPECT_EQ(Game().Mining().TapCounter(), left);
    }
}

TEST_F(MiningTest, MissedTapsAreMadeUp) {
    Game().Mining().SpawnChestsFromTaps(6);
    // The first 6 taps leave 4 in the round. Of these 23, 4 finish the first block, 10 the second,
    // and the last 9 take the new round from 10 down to 1.
    Game().Mining().SpawnChestsFromTaps(23);
    EXPECT_EQ(Grid().Blocks().size(), 2);
    EXPECT_EQ(Game().Mining().TapCounter(), 1);
    // Far more taps than the field has room for: the four free cells fill up, the surplus is
    // dropped and the counter stands at a full round.
    Game().Mining().SpawnChestsFromTaps(100'005);
    EXPECT_EQ(Grid().Blocks().size(), 6);
    EXPECT_EQ(Game().Mining().TapCounter(), 10);
}

TEST_F(MiningTest, TheWalkthroughsTwoBlocksLandSideBySideUnannounced) {
    int mined = 0;
    QObject listener;
    GameController::OnBlockMined.Add(&listener, [&] { ++mined; });
    Game().tutorialInProgress = true;
    MineBlock();
    MineBlock();
    EXPECT_TRUE(Grid().At({2, 2}).brick && Grid().At({2, 3}).brick);
    EXPECT_EQ(mined, 0);
    // The flag is still set, yet the third block is announced: just the first two are silent.
    MineBlock();
    EXPECT_EQ(mined, 1);
}

TEST_F(MiningTest, BonusesRaiseMinedBlocksAndBringSurpriseBoxes) {
    const auto mine = [] {
        Game().Spawner().SpawnBrick(0, BrickType::Default, true, false);
        BrickController* block = Grid().Blocks().first();
        Grid().DestroyBrick(block);
        return std::pair(block->Level(), block->Type());
    };
    PlayerStats& stats = Game().Stats();
    stats.SetDefaultBlockLevelBonusArmor(3.9F);
    stats.IncreaseBlockDropLevel = 100;
    stats.RandomBoxProbBonus = 2;
    EXPECT_EQ(player.Text("BlockStat"), "+3");
    SetHighestRung(1);
    // The armour's 3.9 counts as 3, and the certain drop bonus adds 1, so a block of level 0 comes
    // out at 4. No surprise box comes at rung 1, even with its bonus set.
    EXPECT_EQ(mine(), std::pair(4, BrickType::Default));
    SetHighestRung(2);
    EXPECT_EQ(mine(), std::pair(1, BrickType::Random));
    // Back to rung 0, where no surprise box gets in the way of the level. A bonus of 500 must stop
    // at the top of the ladder.
    SetHighestRung(0);
    stats.SetDefaultBlockLevelBonusArmor(500);
    EXPECT_EQ(mine().first, MergeController::Instance()->MaxPossibleBlock());
}

TEST_F(ProgressionTest, PricesRiseFromTheSecondPurchaseAndNeverWrap) {
    MergePreset preset{.RawPrice = 100, .PriceMultiplayer = 1.5};
    // The first update sets the raw price and the later ones multiply: 100, 150, 225, then 337.5
    // rounded to 338.
    for (const quint64 price : {100, 150, 225, 338}) {
        preset.UpdatePrice();
        EXPECT_EQ(preset.Price(), price);
    }
    // 100 times 1.5 to the power of 200 is far beyond 64 bits. The price must stay at the largest
    // value, since wrapping round would make a late purchase cheap.
    for (int purchase = 0; purchase < 200; ++purchase)
        preset.UpdatePrice();
    EXPECT_EQ(preset.Price(), std::numeric_limits<quint64>::max());

    // Rung 2 counts as reached already, so buying a block of level 2 is no discovery and opens no
    // popup.
    SetHighestRung(2);
    MergeController::Instance()->OnPurchaseCompleted(MergeController::Instance()->GetPresset(2));
    EXPECT_EQ(Grid().FirstOfType(BrickType::Store)->Level(), 2);
    EXPECT_FALSE(player.Sees("NewBlockPopup"));
}

TEST_F(ProgressionTest, ASkinCountsOnlyWithAWeapon) {
    Game().Stats().SetSkinDamage(5);
    EXPECT_EQ(player.Text("DamageStat"), "3");
    Game().Stats().SetRawDamage(4);
    // With a weapon the two add up, 4 + 5 = 9. Before that the skin's 5 left the bare 3 as it was.
    EXPECT_EQ(player.Text("DamageStat"), "9");
}

TEST_F(ProgressionTest, MergesDropTheSurplusRewardsCarryItAndOnlyNewLevelsOpenCells) {
    PlayerExperience& experience = Game().Experience();
    // 500 is more than the first level needs, but a merge gains one level at most and the bar
    // restarts at 0. The score still takes all 500, which gives 610 with the 110 added next.
    experience.UpdateLevelExpirience(500);
    EXPECT_EQ(player.Text("ExperienceBar"), "0/39");
    // A reward carries over: 39 and 66 fill two levels, and the 5 left stand in the third.
    experience.AddExperience(39 + 66 + 5, false);
    EXPECT_EQ(player.Text("ExperienceLevel"), "3");
    EXPECT_EQ(player.Text("ExperienceBar"), "5/100");
    EXPECT_EQ(Game().State().Score(), 610);

    // Levels spent and earned again open no further cells: six at the start and three for the
    // first climb make nine.
    experience.WasteLevels(2);
    experience.AddExperience(39 + 66, false);
    EXPECT_EQ(experience.CurrentExpirienceLevel(), 3);
    EXPECT_EQ(Grid().EmptySpaceCount(), 9);
}

TEST_F(ProgressionTest, BeyondTheTableEachStepGrowsByTheOpenCells) {
    const QList<LevelPreset>& table = Assets::Load<LevelCollection>("LevelCollection")->objects;
    PlayerExperience& experience = Game().Experience();
    for (const LevelPreset& level : table)
        experience.AddExperience(level.LevelExpirience, false);
    // Past the table the last step is repeated and the open cells are added. If the table ended in
    // 900 and 1000, the next level would need 1000 + 100 + 25 = 1125.
    const int lastStep = table.last().LevelExpirience - table[table.size() - 2].LevelExpirience;
    EXPECT_EQ(Grid().EmptySpaceCount(), 25);
    EXPECT_EQ(experience.LevelMaxExpirience(), table.last().LevelExpirience + lastStep + 25);
}

} // namespace
