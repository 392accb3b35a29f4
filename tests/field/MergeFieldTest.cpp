/*
 * Plays the merging of blocks by touch: blocks are placed in cells, tapped or dragged through the
 * objects on screen, and then looked for in the grid. Income, experience and purses are mostly
 * read from the texts that the player sees. Several tests change the game while a finger is down
 * or a block is still falling, so the order of press, change and release is what they are about.
 */
#include "core/progress/UserProgress.h"
#include "engine/Scene.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "support/PlayingTest.h"
#include "tutorials/WalkthroughFlags.h"

using testing::HasSubstr;

namespace {

// Three neighbours that are open from the start of a new game. The first number runs down the
// field, the second across it.
constexpr Cell kLeft{2, 1};
constexpr Cell kMiddle{2, 2};
constexpr Cell kRight{2, 3};

class MergeFieldTest : public PlayingTest {
protected:
    static BrickController* On(Cell cell) { return Grid().At(cell).brick; }
    // Asks for both the grid's record and the place on screen, so a block that is listed in the
    // cell but still on its way does not pass.
    static bool RestsOn(const BrickController* block, Cell cell) {
        return On(cell) == block && block->Position() == Grid().GetBrickPosition(cell);
    }
    QPointF PointOf(Cell cell) { return player.Reach(player.Object(NameOf(cell))); }
};

TEST_F(MergeFieldTest, TwoOpenedBoxesMergeIntoANewBlock) {
    Place(kLeft, 0, false);
    Place(kRight, 0, false);
    EXPECT_EQ(player.Text("CoinsPerSecond"), "0/s");
    player.Tap(NameOf(kLeft));
    player.Tap(NameOf(kRight));
    EXPECT_EQ(player.Text("CoinsPerSecond"), "2/s");

    // Two open blocks of level 0 earn 1/s each, and the one of level 1 that they become earns 3/s.
    DragBlock(kLeft, kRight);
    EXPECT_EQ(On(kRight)->Level(), 1);
    EXPECT_EQ(Grid().FreeCoords().last(), kLeft);
    EXPECT_EQ(player.Text("CoinsPerSecond"), "3/s");
    EXPECT_EQ(player.Text("ExperienceBar"), "2/20");
    EXPECT_EQ(UserProgress::Current()->BuildingBlocks(), 1);
    EXPECT_EQ(player.Events().filter("maxOpenBlock").size(), 1);

    int presented = 0;
    NewBlockPreview::OnBricksMerge.Add(&player, [&](int level) { presented = level; });
    player.Wait(0.5);
    EXPECT_EQ(player.Text("BlockName"), "Oak Log");
    player.Tap("NewBlockButton");
    EXPECT_EQ(presented, 1);
    // The listener refers to the local variable above while the event is static, so it is taken
    // off before the test returns.
    NewBlockPreview::OnBricksMerge.Remove(&player);
}

TEST_F(MergeFieldTest, ABoxCanBeDraggedStraightAfterItsOpeningTap) {
    const BrickController* block = Place(kLeft, 0, false);
    const QPointF box = PointOf(kLeft);
    player.Press(box);
    player.Release();
    // No time passes after the release, so the box has to take this press as the start of a drag
    // straight after opening.
    player.Press(box);
    player.MoveTo(PointOf(kRight));
    player.Release();
    EXPECT_TRUE(RestsOn(block, kRight));
}

TEST_F(MergeFieldTest, BlocksThatCannotMergeSwap) {
    const int top = MergeController::Instance()->MaxPossibleBlock();
    // What stops each merge, in order: unequal levels, a closed target, no rung above the top one,
    // and the village walkthrough, without which the last pair would merge.
    const struct {
        int dragged, target;
        bool open, villageWalkthrough;
    } cases[] = {{1, 2, true, false}, {1, 1, false, false}, {top, top, true, false}, {1, 1, true, true}};

    for (const auto& pair : cases) {
        BrickController* dragged = Place(kLeft, pair.dragged);
        BrickController* target = Place(kRight, pair.target, pair.open);
        VillageTutorialInProgress.SetValue(pair.villageWalkthrough);
        DragBlock(kLeft, kRight);
        EXPECT_TRUE(RestsOn(dragged, kRight) && RestsOn(target, kLeft)) << &pair - cases;
        Grid().DestroyBrick(dragged);
        Grid().DestroyBrick(target);
    }
    EXPECT_EQ(UserProgress::Current()->MergeCount(), 0);
}

TEST_F(MergeFieldTest, TheWalkthroughsLocksAllowOnlyMerges) {
    SetHighestRung(3);
    BrickController* block = Place(kLeft, 1);
    Place(kRight, 1);
    Game().blockDragging = Game().blockChestDragging = true;

    DragBlock(kLeft, kMiddle);
    player.Drag(NameOf(kLeft), "ChestButton");
    EXPECT_TRUE(RestsOn(block, kLeft));
    // Both locks are still on, but the target holds an equal block, so this drag goes through.
    DragBlock(kLeft, kRight);
    EXPECT_EQ(On(kRight)->Level(), 2);
}

TEST_F(MergeFieldTest, LuckSkipsARungButNeverToANewOne) {
    SetHighestRung(3);
    PlayerStats& stats = Game().Stats();
    stats.BlockUpgradeChance = 100;
    stats.AdditionalEmeralds = 2;
    stats.SetAdditionalBlockEvery5(7);
    // Two merges follow, so the second is the fifth of its round and brings the 7 extra blocks.
    stats.mergeCounterEvery5 = 3;

    // Two blocks of level 1 would make 2, and luck lifts that to 3. Two of level 2 make 3, and
    // luck would make 4, which has not been reached yet, so it stays 3.
    for (const int level : {1, 2}) {
        Place(kLeft, level);
        Place(kRight, level);
        DragBlock(kLeft, kRight);
        EXPECT_EQ(On(kRight)->Level(), 3);
        Grid().DestroyBrick(On(kRight));
    }
    EXPECT_EQ(UserProgress::Current()->BuildingBlocks(), 1 + 1 + 7);
    EXPECT_EQ(player.Text("EmeraldsPurse"), "4");
}

TEST_F(MergeFieldTest, AnOpenBlockPaysEveryThreeSecondsExceptInTheVillage) {
    Game().Stats().SetIncomePercentageArmor(15);
    Place(kLeft, 2);
    Place(kRight, 9, false);
    const UserProgress* progress = UserProgress::Current();
    // Waiting for the first payment sets the clock: 3.1 seconds more hold exactly one other, and
    // two payments of 24 make 48. The closed box adds nothing.
    ASSERT_TRUE(player.WaitFor([&] { return progress->Coins() > 0; }, 6));
    player.Wait(3.1);
    EXPECT_EQ(player.Text("Coins"), "48");

    Game().OnVillageEnable();
    player.Wait(10);
    EXPECT_EQ(progress->Coins(), 48U);
    Game().OnVillageDisable();
    // The second call must not start a second round of payments. One payment brings 72, and 2.9
    // seconds later, just short of the next, it must still be 72.
    Game().OnVillageDisable();
    ASSERT_TRUE(player.WaitFor([&] { return progress->Coins() > 48; }, 6.2));
    player.Wait(2.9);
    EXPECT_EQ(progress->Coins(), 72U);
}

TEST_F(MergeFieldTest, TheChestTakesABlockUnlessItIsFull) {
    Place(kLeft, 1);
    player.Drag(NameOf(kLeft), "ChestButton");
    EXPECT_EQ(On(kLeft), nullptr);
    EXPECT_EQ(Game().Chest().GetInventoryItemCount("oak_log"), 1);
    EXPECT_EQ(UserProgress::Current()->CoinsPerSecond(), 0U);

    // Far more clay than fits, so that no room is left for the next block.
    InventoryService::Instance()->AddItemToInventory(Item(Kind("clay")), 100000);
    BrickController* block = Place(kLeft, 3);
    player.Drag(NameOf(kLeft), "ChestButton");
    EXPECT_TRUE(RestsOn(block, kLeft));
    EXPECT_THAT(player.Text("NotificationMessage").toStdString(), HasSubstr("full"));
}

TEST_F(MergeFieldTest, OnlyWhatFitsIsReportedAndSaved) {
    QList<int> reported;
    QObject listener;
    GameController::OnChestItemAdded.Add(&listener, [&](const Item&, int amount) { reported.append(amount); });

    // The call returns what did not fit, and the rest is what the listener and the inventory must
    // agree on.
    const int placed = 100000 - Game().Chest().AddItemToInventory(Item(Kind("clay")), 100000).left;
    EXPECT_EQ(Game().Chest().AddItemToInventory(Item(Kind("stone_sword")), 1).left, 1);
    EXPECT_EQ(reported, QList{placed});
    EXPECT_EQ(Game().Chest().GetInventoryItemCount("clay"), placed);
    EXPECT_FALSE(UserProgress::Current()->IsItemSeen("stone_sword"));
}

TEST_F(MergeFieldTest, AFieldThatGrowsDuringADragFreesTheRightCell) {
    BrickController* block = Place(kMiddle, 1);
    player.Press(PointOf(kMiddle));
    // Reaches level 1 while the finger holds the block, so the field gains its seventh cell in the
    // middle of the drag.
    Game().Experience().AddExperience(20, false);
    player.Until("Cell_1_2");
    player.MoveTo(PointOf({3, 3}));
    player.Release();

    EXPECT_TRUE(RestsOn(block, {3, 3}));
    EXPECT_EQ(Grid().Blocks().size(), 1);
    EXPECT_EQ(Grid().EmptySpaceCount(), 6);

    // The corners beside the new cell are still closed.
    player.DragBetween(PointOf({3, 3}), QPointF(PointOf(kLeft).x(), PointOf({1, 2}).y()));
    EXPECT_TRUE(RestsOn(block, {3, 3}));
}

TEST_F(MergeFieldTest, AnInterruptedDragSendsTheBlockHome) {
    BrickController* block = Place(kLeft, 1);
    Place(kMiddle, 1);
    // Each entry switches its interruption on with true and off with false. It is on when the
    // finger lifts, so the release must not drop the block on the right cell.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { block->SetBlockDragging(on); },
        [&](bool on) { on ? Game().OnVillageEnable() : Game().OnVillageDisable(); },
    };
    for (const auto& interrupt : interruptions) {
        player.Press(PointOf(kLeft));
        player.MoveTo(PointOf(kRight));
        EXPECT_TRUE(player.Sees("Brick/Highlight"));
        interrupt(true);
        player.Release();
        interrupt(false);
        EXPECT_TRUE(RestsOn(block, kLeft));
        EXPECT_FALSE(player.Sees("Brick/Highlight"));
    }
    player.Wait(0.5);
    DragBlock(kLeft, kRight);
    EXPECT_TRUE(RestsOn(block, kRight));
}

TEST_F(MergeFieldTest, TheFieldStillGrowsAfterASwapWithALandingBlock) {
    Place(kLeft, 1);
    player.Press(PointOf(kLeft));
    player.MoveTo(PointOf(kRight));
    // The new block is still landing in the cell under the finger when the release swaps the two.
    // A swap that left either unsettled could hold up the growth that follows.
    Game().Spawner().SpawnBrickAt(kRight, 0, BrickType::Default, false, true);
    player.Release();
    Game().Experience().AddExperience(20, false);
    player.Wait(2);
    EXPECT_TRUE(RestsOn(On(kLeft), kLeft));
    EXPECT_EQ(Grid().BricksCount(), QSize(3, 3));
}

// A block appears high above its cell before it drops in, over the buttons at the top of the screen.
TEST_F(MergeFieldTest, AButtonAboveTheFieldTakesATapWhileABlockFallsPastIt) {
    const QPointF tasks = player.Reach(player.Object("TasksButton"));
    // Walks a copy, as the free cells change while blocks are spawned into them.
    for (const Cell cell : QList<Cell>(Grid().FreeCoords()))
        Game().Spawner().SpawnBrickAt(cell, 0, BrickType::Default, true, false);
    // Makes sure that a falling block really covers the button at this moment. Otherwise the tap
    // would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(Scene::FindAll<QQuickItem>(player.Object("Field")), [&](QQuickItem* item) {
        return item->objectName() == "Brick" && item->contains(item->mapFromScene(tasks));
    }));
    player.TapAt(tasks);
    EXPECT_TRUE(player.Sees("TaskListPopup"));
}

TEST_F(MergeFieldTest, ABlockBoughtInTheVillageLandsOnReturn) {
    Game().OnVillageEnable();
    ASSERT_TRUE(Game().Spawner().SpawnLuckyChest());
    player.Wait(1);
    Game().OnVillageDisable();
    player.Wait(2);
    BrickController* box = Grid().FirstOfType(BrickType::Random);
    ASSERT_TRUE(box);
    EXPECT_TRUE(RestsOn(box, *Grid().CellOf(box)) && box->spawnedProperly);
}

TEST_F(MergeFieldTest, AMysteryChestCountsDownAcrossARestartAndThenGoes) {
    Place(kLeft, 0, false, BrickType::Mystery);
    Place(kRight, 1);
    // Five of the chest's ten minutes pass here, less a few seconds of play, hence 04:5 on the
    // timer. The second restart uses up the rest.
    Restart(300);
    EXPECT_THAT(player.Text("Brick/ChestTimer").toStdString(), testing::StartsWith("04:5"));
    Restart(300);
    EXPECT_EQ(On(kLeft), nullptr);
    EXPECT_EQ(Grid().EmptySpaceCount(), 5);
    EXPECT_EQ(UserProgress::Current()->GetCurrentMysteryChest().expiredCount, 1);
}

TEST_F(MergeFieldTest, ADragonslayerChestThatRanOutOvernightMovesToTheSaleCorner) {
    SetRemoteConfig(R"({"dragon_chest_onfield_duration": 60, "dragon_chest_outfield_duration": 600})");
    Restart();
    Place(kLeft, 0, false, BrickType::DragonSlayer);
    // An hour is longer than 60 and 600 seconds together, yet the sale is active after the launch,
    // so its own time is not used up during the absence.
    Restart(3600);
    player.Wait(1);
    EXPECT_EQ(On(kLeft), nullptr);
    EXPECT_EQ(UserProgress::Current()->ActiveSale(), "dragonslayer_chest_sale");
}

} // namespace
