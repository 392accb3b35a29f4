/*
 * Plays the task quests in a running game and checks the state, reward and saved record that each
 * ends with. Task looks a quest up by id in the controller's collection, and Finish forces it to
 * Finished through UpdateQuestState, which spares a test the play that leads there. Other tests
 * hand over items, raise game events or set running totals, and then read the quest back. The
 * tests of saving end the session by a kill or a quit, so they look their quests up by id again in
 * the new one.
 */
#include "QuestsTest.h"
#include "field/ladder/MergeController.h"
#include "items/equipment/EquipSlot.h"
#include "quests/tasks/QuestController.h"
#include "village/VillageProgress.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class TaskQuestTest : public QuestsTest {
protected:
    static QuestController& Quests() { return *QuestController::Instance(); }
    // An unknown id gives a null pointer and adds no entry, so a caller that dereferences the
    // result must name a quest that exists.
    static Quest* Task(const QString& id) { return Quests().questsById.value(id); }
    static Quest* Finish(const QString& id) {
        Quests().UpdateQuestState(Task(id), QuestState::Finished);
        return Task(id);
    }
};

TEST_F(TaskQuestTest, TheCollectionHoldsTogether) {
    // Two quests with the same id or index would share one map entry, which leaves that map
    // smaller than the list.
    EXPECT_EQ(Quests().questsById.size(), Quests().quests.size());
    EXPECT_EQ(Quests().questsByIndex.size(), Quests().quests.size());
    for (const char* id : {"Potion", "BrewingStandButton", "Gold Ingot", "Iron Ingot", "Netherite Ingot", "Diamond"})
        EXPECT_TRUE(Task(id)) << id;
    for (const Quest* quest : Quests().quests) {
        SCOPED_TRACE(quest->Id.toStdString());
        EXPECT_TRUE(!quest->HasPrerequisite() || Task(quest->HiddenBeforeId));
        // A link of a chain must lead to an existing index unless it is the last, or the chain
        // would stop halfway.
        EXPECT_TRUE(!quest->isChain || quest->isEndOfChain ||
                    Quests().questsByIndex.contains(ToText(quest->NextIndex())));
        EXPECT_TRUE(!quest->IsLevelQuest() || quest->LevelOfIndex() == quest->Level);
        EXPECT_TRUE(Assets::HasSprite(quest->Icon));
    }
}

TEST_F(TaskQuestTest, ReachingARungFinishesItsQuestAndOpensOnlyTheNext) {
    ReachRung(5);
    EXPECT_TRUE(Task("Level_01")->IsFinished());
    EXPECT_TRUE(Task("Level_05")->IsFinished());
    EXPECT_TRUE(Task("Level_06")->IsActive());
    EXPECT_TRUE(Task("Level_07")->IsHidden());
    const std::string events = Events();
    EXPECT_THAT(events, HasSubstr("questsTaskCompleted"));
    EXPECT_THAT(events, HasSubstr("Task_Get"));

    // A further pass over quests that are already finished must not report them as done.
    Quests().UpdateQuests();
    EXPECT_THAT(Events(), Not(HasSubstr("Task_Done")));
}

// The reward is fixed when the quest finishes: at 7 coins a second it is worth 7 * RewardSeconds,
// doubled when taken with true. Finishing again at 9000 a second neither raises the price nor
// makes the reward available a second time. With no income at all the reward is 1000.
TEST_F(TaskQuestTest, AnIncomeRewardIsPricedAtTheFinishAndPaidOnce) {
    UserProgress* progress = UserProgress::Current();
    progress->SetCoinsPerSecond(0);
    EXPECT_EQ(Finish("Level_01")->Reward, 1000U);

    progress->SetCoinsPerSecond(7);
    Quest* quest = Finish("Level_02");
    progress->SetCoinsPerSecond(9000);
    Finish("Level_02");
    // Starting from zero makes the final balance equal to what the reward alone paid.
    progress->SetCoins(0);
    EXPECT_EQ(Quests().TakeReward(quest, true), 2U * 7 * quest->RewardSeconds);
    Finish("Level_02");
    EXPECT_EQ(Quests().TakeReward(quest, false), std::nullopt);
    EXPECT_EQ(progress->Coins(), 2U * 7 * quest->RewardSeconds);
}

TEST_F(TaskQuestTest, AnItemFinishesOnlyAnOpenQuestButAStationFinishesAHiddenOne) {
    // The plank arrives while its quest is still hidden and does not count. Finishing Level_01
    // opens the quest, and the next plank finishes it.
    Give("plank", 1);
    EXPECT_TRUE(Task("plank")->IsHidden());
    Finish("Level_01");
    Give("plank", 1);
    EXPECT_TRUE(Task("plank")->IsFinished());

    UserProgress::Current()->OnButtonUnlock(Kind("MineButton"));
    EXPECT_TRUE(Task("MineButton")->IsFinished());

    Give("wooden_pickaxe", 1);
    EXPECT_TRUE(Task("Equip_Hand")->IsActive());
    EquipSlot::OnItemEquip.Raise(Kind("wooden_pickaxe"));
    EXPECT_TRUE(Task("Equip_Hand")->IsFinished());

    Give("wisdom_potion", 1);
    EXPECT_TRUE(Task("Potion")->IsFinished());
}

TEST_F(TaskQuestTest, EachRunningTotalFinishesItsQuestAtTheGoal) {
    struct Case {
        const char* id;
        void (UserProgress::*setTotal)(int);
        void (QuestController::*report)();
        // How much the report adds to the total by itself; the total is set that much lower
        // beforehand. With a goal of 10 and a 1 here, the total is set to 8 and then 9, and the
        // report brings it to 9 and then 10.
        int countsItself;
    };
    const Case cases[] = {
        {"Goods_1", &UserProgress::SetGoodsTotal, &QuestController::OnGoodsCollected, 0},
        {"Bricks_1", &UserProgress::SetBricksSpendTotal, &QuestController::OnBricksSpend, 0},
        {"Blasts_2", &UserProgress::SetMineExplotionTotal, &QuestController::OnMineExplotion, 0},
        {"Contracts_1", &UserProgress::SetContractsTotal, &QuestController::OnContractFinished, 0},
        {"Sword_1", &UserProgress::SetSwordKillTotal, &QuestController::OnSwordKill, 1},
        {"BowKills_2", &UserProgress::SetBowKilledTotal, &QuestController::OnBowKill, 1},
    };
    for (const Case& deed : cases) {
        // One short comes first, because a quest that had already finished could not show that it
        // stays open below the goal.
        for (const int missing : {1, 0}) {
            (UserProgress::Current()->*deed.setTotal)(Task(deed.id)->goalValue - missing - deed.countsItself);
            (Quests().*deed.report)();
            EXPECT_EQ(Task(deed.id)->IsFinished(), missing == 0) << deed.id;
        }
    }
}

TEST_F(TaskQuestTest, BlocksFillTheFieldThenTheChest) {
    Quest* quest = Finish("Level_07");
    const int freeCells = Grid().EmptySpaceCount();
    // Three blocks more than the field can hold: the free cells fill up and exactly three go to
    // the chest. The sum has to fit into a quint8, so at most 255.
    quest->rewardItemCount = static_cast<quint8>(freeCells + 3);
    Quests().TakeReward(quest, true);
    EXPECT_EQ(Grid().EmptySpaceCount(), 0);
    EXPECT_EQ(Count("stone"), 3);
}

TEST_F(TaskQuestTest, ABuiltQuestSurvivesACrash) {
    VillageProgress::OnBuildingComplite.Raise("1st Garden LVL 1");
    KillAndPlay();
    EXPECT_TRUE(Task("1st Garden LVL 1")->IsFinished());
    EXPECT_TRUE(Task("2nd Garden LVL 1")->IsActive());
}

// The plank quest pays coins and Blasts_1 pays two TNT. The balance grows by the plank reward
// alone, and both payments must be saved without an orderly quit.
TEST_F(TaskQuestTest, ATakenRewardSurvivesACrash) {
    const quint64 coins = UserProgress::Current()->Coins();
    Quests().TakeReward(Finish("plank"), false);
    Quests().TakeReward(Finish("Blasts_1"), false);
    KillAndPlay();
    EXPECT_FALSE(Task("plank")->RewardAvailable);
    EXPECT_EQ(UserProgress::Current()->Coins(), coins + Task("plank")->Reward);
    EXPECT_EQ(Count("TNT"), 2);
}

TEST_F(TaskQuestTest, AnOldSaveKeepsItsFirstRecordOfEachQuest) {
    player.Quit();
    // Hunt_zombie_2 is listed twice, and its first record decides: state 3 stands and the later 0
    // is ignored. Its prevValue of 99 is not taken over either. An unknown id and a state out of
    // range are logged and passed by.
    player.Set("Quests", R"({"list":[{"Id":"gone","State":3},{"Id":"Hunt_zombie_2","prevValue":99,"State":3,
        "Reward":5,"RewardAvailable":true},{"Id":"Hunt_zombie_2","State":0},{"Id":"plank","State":17}]})");
    Play();
    EXPECT_TRUE(Task("Hunt_zombie_2")->IsFinished());
    EXPECT_EQ(Task("Hunt_zombie_2")->prevValue, 1);
    EXPECT_TRUE(Task("plank")->IsHidden());
    EXPECT_TRUE(Logged("The saved quest gone is not in the game, and is left out"));
    EXPECT_TRUE(Logged("The saved quest state 17 of plank is not in the game, and is left out"));
    // Level_01 has no record in this save, so it starts without a reward to take and gains one on
    // finishing.
    EXPECT_FALSE(Task("Level_01")->RewardAvailable);
    EXPECT_TRUE(Finish("Level_01")->RewardAvailable);
}

TEST_F(TaskQuestTest, AResetStartsEveryQuestOver) {
    Defeat("zombie", 5);
    Quests().TakeReward(Task("Hunt_zombie_1"), false);
    ASSERT_TRUE(Task("Hunt_zombie_1")->isNextFinished);
    GameController::OnGameReset.Raise();
    // The kill proves that the reset itself was saved, not just applied in memory.
    KillAndPlay();

    const Quest* quest = Task("Hunt_zombie_1");
    EXPECT_TRUE(quest->IsHidden() && quest->RewardAvailable && !quest->isNextFinished);
    EXPECT_EQ(quest->Reward, 0U);
    EXPECT_EQ(Task("Hunt_zombie_2")->Reward, 40U);
}

} // namespace
