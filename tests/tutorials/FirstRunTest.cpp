#include "drive/Commands.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "items/model/ItemsUtils.h"
#include "tutorials/WalkthroughTest.h"

using testing::IsSupersetOf;

namespace {

class FirstRunTest : public WalkthroughTest {
protected:
    void SetUp() override { PlayWith({}); }

    void ExpectFreePlay() {
        EXPECT_TRUE(Progress().TutorialPassed());
        EXPECT_FALSE(player.Sees("Spotlight"));
        EXPECT_FALSE(Game().blockDragging || Game().blockChestDragging);
        EXPECT_EQ(CharacterManager::GetItemSlot(ItemSO::Type::Weapon)->currentItem.itemSO->name, "wooden_sword");
        EXPECT_EQ(InventoryService::Instance()->GetItemCount(Kind("wooden_pickaxe")), 1);
        EXPECT_THAT(player.Controls(),
                    IsSupersetOf({"TapButton", "ChestButton", "TasksButton", "WorkbenchButton", "OptionsButton"}));
        EXPECT_FALSE(player.Controls().contains("OvenButton"));
    }
};

TEST_F(FirstRunTest, TheFingerLeadsThroughEveryStageInOrder) {
    FollowToTheEnd();

    EXPECT_EQ(Stages(), QList<int>({1,  2,  3,  4,  5,  6,  7,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30}));
    EXPECT_GE(Progress().Coins(), 3000U);
    ExpectFreePlay();
    player.Tap("TasksButton");
    player.Wait(0.5);
    EXPECT_THAT(player.Controls(), IsSupersetOf({"CraftCloseButton", "StoryTab", "MonstersTab"}));
    Restart();
    ExpectFreePlay();
}

// `drive`'s `follow` does one thing that the guide asks, however long she takes to ask it: her finger comes a moment
// after her words.
TEST_F(FirstRunTest, DrivesFollowCarriesANewPlayerThroughTheWholeRun) {
    for (int command = 0; command < kMostSteps && !Progress().TutorialPassed(); ++command)
        RunCommand(player, "follow");
    EXPECT_EQ(Progress().MergeCount(), 1);
    EXPECT_TRUE(Stages().endsWith(30));
    ExpectFreePlay();
}

// On the task list the guide points at its close button, twice, with the title and the tabs beside it: the hand turns
// so as to leave them in sight.
TEST_F(FirstRunTest, TheFingerLeavesTheWordsBesideTheTaskListsCloseButtonInSight) {
    for (const QString said :
         {"Wait, what was that noise? Back to the quarry!", "The quarry is yours now. Mine, merge and dig deep!"}) {
        FollowUntil([&] { return player.Sees("Message") && player.Text("MessageText") == said; });
        player.Wait(kSettlingSeconds);
        ExpectTheFingerOffTheWords();
    }
}

// The first monster is larger than the hand: on a short screen and a tall one, in each reading direction, the finger
// that shows where to strike lies on it, its tip well inside it, and not beside it over the empty ground.
class FirstMonsterTest : public WalkthroughTest, public testing::WithParamInterface<std::tuple<QSize, std::string>> {
protected:
    FirstMonsterTest() : WalkthroughTest(std::get<QSize>(GetParam())) {}

    void SetUp() override {
        player.Launch().language = QString::fromStdString(std::get<std::string>(GetParam()));
        PlayWith({});
    }
};

TEST_P(FirstMonsterTest, TheFingerStrikesTheMonsterItself) {
    FollowUntil([&] { return player.Sees("Message") && player.Sees("Monster"); });
    player.Wait(kSettlingSeconds);
    ExpectTheCueInSight();
    const QQuickItem* spotlight = player.Object("Spotlight");
    const QPointF tip = spotlight->mapToScene(player.Object("Finger")->property("tip").toPointF());
    const QQuickItem* monster = player.Object("Monster");
    const QRectF body = monster->mapRectToScene(monster->boundingRect());
    // Its middle half, across and down.
    const QRectF inside =
        body.marginsRemoved({body.width() / 4, body.height() / 4, body.width() / 4, body.height() / 4});
    EXPECT_TRUE(inside.contains(tip)) << "the tip at " << tip.x() << ", " << tip.y() << " is off the monster's middle";
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, FirstMonsterTest,
                         testing::Combine(testing::Values(QSize(540, 960), QSize(540, 1260)),
                                          testing::Values("en", "ar")));

TEST_F(FirstRunTest, StrayTouchesAndBreaksLockNothing) {
    FollowToTheEnd([this] {
        Fumble();
        player.Away(5);
    });
    ExpectFreePlay();
}

TEST_F(FirstRunTest, AnInterruptedRunBeginsAgainWithNothingKept) {
    bool killed = false;
    for (const int stage : {1, 5, 6, 8, 12, 15, 17, 20, 23, 26, 29}) {
        FollowToStage(stage);
        (killed = !killed) ? player.Kill() : player.Quit();
        stages_.clear();
        Play();
        EXPECT_EQ(Progress().Coins(), 0U) << stage;
        EXPECT_EQ(InventoryService::Instance()->FreeSpaceAmount(), InventoryService::Instance()->Size()) << stage;
    }
    FollowToTheEnd();
    ExpectFreePlay();
}

TEST_F(FirstRunTest, RewardsTakenInAFlashStillFindTheVictoryCounted) {
    FollowToStage(21);
    while (!Stages().contains(22))
        player.Tap("TapButton");
    player.Until("TutorialMonsterRewardPopup");
    player.Tap("TutorialMonsterRewardPopup/RewardButton");
    while (!Stages().contains(28)) {
        const QStringList controls = player.Controls();
        controls.isEmpty() ? player.Frame() : player.Tap(controls.first());
    }
    FollowToTheEnd();
    ExpectFreePlay();
}

TEST_F(FirstRunTest, MaterialsShuffledOnTheBenchCannotBeSpentOnAnotherRecipe) {
    FollowToStage(15);
    player.Drag("ChestSlot0", "GridSlot4");
    player.Drag("ChestSlot1", "GridSlot7");
    // The stick changes places with the last plank, which lays out a second stick.
    player.Drag("GridSlot7", "ChestSlot0");
    EXPECT_FALSE(player.Controls().contains("CraftButton"));
    FollowToTheEnd();
    ExpectFreePlay();
}

} // namespace
