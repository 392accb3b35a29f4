/*
 * Plays the task list: finishing tasks, reading tabs, taking rewards, and the rows and dots that
 * follow. Finish sets a task's state directly in the controller, while Defeat earns it through
 * kills. The tests then press the list's buttons and compare the rows shown with the coins, items
 * and events that result.
 */
#include "QuestsTest.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "field/stats/PlayerExperience.h"
#include "quests/tasks/QuestController.h"
#include "quests/tasks/TaskItem.h"
#include "quests/tasks/TaskListPanel.h"
#include "quests/tasks/TaskRowRules.h"
#include "quests/tasks/TaskTexts.h"
#include "ui/RichText.h"

#include <QRegularExpression>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class TaskListTest : public QuestsTest {
protected:
    static Quest* Task(const QString& id) { return QuestController::Instance()->questsById.value(id); }
    static void Finish(const QString& id) {
        QuestController::Instance()->UpdateQuestState(Task(id), QuestState::Finished);
    }
    static bool ButtonAlert() { return TaskListPanel::Instance()->property("buttonAlert").toBool(); }
};

TEST_F(TaskListTest, ARewardIsTakenFromItsTabAndTheDotsGoOutAsTabsAreRead) {
    EXPECT_FALSE(ButtonAlert());
    Finish("Level_01");
    Press("TasksButton");
    EXPECT_TRUE(ButtonAlert());
    // Reading the tab puts the dot out, even though the reward there is not yet taken.
    Press("ProgressTab");
    EXPECT_FALSE(ButtonAlert());
    EXPECT_EQ(TaskListPanel::Instance()->RowAt(1, 0)->GetQuest(), Task("Level_01"));

    const quint64 coins = UserProgress::Current()->Coins();
    Press("Level_01/RewardButton");
    EXPECT_EQ(UserProgress::Current()->Coins(), coins + Task("Level_01")->Reward);
    EXPECT_FALSE(player.Sees("Level_01/RewardButton"));
    // Once paid, Level_01 gives up the first place but stays on the list.
    EXPECT_EQ(ListedTasks(QuestPanel::Achievment).mid(0, 3), (QStringList{"Level_02", "Level_01", "Level_03"}));

    Press("ProgressCloseButton");
    EXPECT_FALSE(player.Sees("TaskListPopup"));
}

// The list passes through its first tab on the way to the one tapped, and a page that shows again deals nothing anew:
// each of its rows, down to the last in view, is the one it had.
TEST_F(TaskListTest, TabsKeepTheirRowsWhileTheListIsOpen) {
    // RowAt gives null past the last row, which ends the loop. A QPointer turns null when its row
    // is destroyed, so a new row cannot pass for the old one, even at the same address.
    const auto rowsOf = [](int tab) {
        QList<QPointer<TaskItem>> rows;
        for (int place = 0; TaskItem* row = TaskListPanel::Instance()->RowAt(tab, place); ++place)
            rows.append(row);
        return rows;
    };
    Press("TasksButton");
    player.Wait(1);
    const QList<QPointer<TaskItem>> craft = rowsOf(0);
    ASSERT_GE(craft.size(), 2);
    Press("ProgressTab");
    player.Wait(1);
    const QList<QPointer<TaskItem>> progress = rowsOf(1);
    ASSERT_GE(progress.size(), 2);
    Press("CraftTab");
    EXPECT_EQ(rowsOf(0), craft);
    Press("ProgressTab");
    EXPECT_EQ(rowsOf(1), progress);

    Press("ProgressCloseButton");
    player.Wait(1);
    // Closing the list destroys its rows, so the pointers kept from both tabs are null.
    EXPECT_FALSE(craft.first());
    EXPECT_FALSE(progress.first());
}

TEST_F(TaskListTest, ARewardLeftWaitingIsStillLitAfterARestart) {
    Finish("Level_01");
    // Which tabs were read is one thing, a reward still waiting another: it lights its tab again
    // at the next start, here the second of five.
    Restart();
    EXPECT_TRUE(ButtonAlert());
    EXPECT_EQ(TaskListPanel::Instance()->property("tabAlerts").value<QList<bool>>(),
              (QList<bool>{false, true, false, false, false}));

    Press("TasksButton");
    Press("ProgressTab");
    Press("Level_01/RewardButton");
    Restart();
    EXPECT_FALSE(ButtonAlert());
}

TEST_F(TaskListTest, ToastsKeepClearOfAnOpenPopup) {
    Press("TasksButton");
    Finish("Level_04");
    player.Wait(0.5);
    const QQuickItem* popup = player.Object("TaskListPopup");
    const QRectF toasts = Scene::RectIn(player.Object("HorizontalAlert"), popup);
    const QRectF sheet = Scene::RectIn(popup->property("panel").value<QQuickItem*>(), popup);
    // An empty rectangle intersects nothing, so without this check the next one would pass with no
    // toast on screen.
    EXPECT_FALSE(toasts.isEmpty());
    EXPECT_FALSE(toasts.intersects(sheet));
}

TEST_F(TaskListTest, ALevelGainedUnderTheListIsAnnouncedWhenItCloses) {
    Press("TasksButton");
    // Gains a full level's worth of experience while the list is open. The announcement is held
    // back, not dropped, and comes once the list closes.
    Game().Experience().UpdateLevelExpirience(Game().Experience().LevelMaxExpirience());
    player.Wait(3);
    EXPECT_FALSE(player.Sees("ScreenCenterAlert"));

    Press("CraftCloseButton");
    player.Wait(0.5);
    EXPECT_EQ(player.Text("ScreenCenterAlert"), Localization::Translate("Notifications.LevelUp"));
}

TEST_F(TaskListTest, AnOpenCraftOffersItsRecipe) {
    Finish("Level_01");
    Press("TasksButton");
    Press("plank/HintButton");
    EXPECT_THAT(Events(), HasSubstr("questsHintRequested"));
}

TEST_F(TaskListTest, AHuntGivesItsRowToTheNextOnceItIsPaid) {
    // Kills beyond a goal carry over: three zombies meet the first hunt and already count 2 of 4
    // for the second. Twelve more are enough for the second and third together.
    Defeat("zombie", 3);
    Press("TasksButton");
    Press("MonstersTab");
    EXPECT_FALSE(player.Sees("Hunt_zombie_2"));
    Press("Hunt_zombie_1/RewardButton");
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Hunt_zombie_1"));
    EXPECT_EQ(player.Text("Hunt_zombie_2/Goal"), "2/4");

    Defeat("zombie", 12);
    Press("MonstersTab");
    for (const QString id : {"Hunt_zombie_2", "Hunt_zombie_3"}) {
        Press(id + "/RewardButton");
        player.Wait(0.3);
    }
    // With no further hunt to take its place, the last one keeps its row after it is paid.
    EXPECT_EQ(ListedTasks(QuestPanel::Monsters).filter("Hunt_zombie_"), QStringList{"Hunt_zombie_3"});
}

TEST_F(TaskListTest, ARewardThatDoesNotFitWaitsForRoom) {
    Finish("MineButton");
    FillChest();
    Press("TasksButton");
    Press("Craft/MineButton/RewardButton");
    // A refused payment leaves the reward to be taken later and reports no gain.
    EXPECT_TRUE(Task("MineButton")->RewardAvailable);
    EXPECT_THAT(Events(), Not(HasSubstr("questsRewardGained")));

    Game().HideNotificationPopup();
    // Taking away this much turf makes the room that the three TNT need.
    Lose("turf", 64);
    player.Wait(0.5);
    Press("Craft/MineButton/RewardButton");
    EXPECT_EQ(Count("TNT"), 3);
}

TEST_F(TaskListTest, ADoubledRewardIsPaidEvenAfterItsRowIsGone) {
    // Set before the restart, so that the game starts with this value.
    SetRemoteConfig(R"({"task_x2_block": 0})");
    Restart();
    TaskItem::Callback payTwice;
    // The game's own listeners are removed, so the test alone receives the callback that pays
    // double and can hold it until another tab is shown.
    TaskItem::OnDoubleRewardCheck.Clear();
    TaskItem::OnDoubleRewardCheck.Add(&player, [&](quint64, auto, auto doubled) { payTwice = doubled; });
    Finish("plank");
    Press("TasksButton");
    Press("plank/RewardButton");
    Press("VillageTab");
    ASSERT_TRUE(payTwice);

    // Starting from zero leaves just what the late callback pays.
    UserProgress::Current()->SetCoins(0);
    payTwice();
    EXPECT_EQ(UserProgress::Current()->Coins(), 100U);
}

TEST_F(TaskListTest, ChainsOfOtherDeedsShowOneRowAtATime) {
    Quest* head = Task("Level_01");
    Quest* link = Task("Level_02");
    // The two levels are made a chain by hand. The paid head keeps the row until its follower is
    // finished, then gives it up.
    head->isChain = link->isChain = true;
    const auto shown = [] { return ListedTasks(QuestPanel::Achievment).filter(QRegularExpression("_0[12]")); };

    Finish("Level_01");
    QuestController::Instance()->TakeReward(head, false);
    EXPECT_EQ(shown(), QStringList{"Level_01"});
    Finish("Level_02");
    EXPECT_EQ(shown(), QStringList{"Level_02"});

    // As a plot with a reward waiting, the head is listed again although its follower has the
    // chain's row.
    head->Type = QuestType::Plot;
    head->RewardAvailable = true;
    EXPECT_THAT(shown(), Contains("Level_01")) << "a plot needs no prerequisite";
}

TEST_F(TaskListTest, EveryTaskReadsWithoutGaps) {
    QuestController::Instance()->OpenAllQuests();
    for (const Quest* quest : QuestController::Instance()->quests) {
        const QString text = TaskTexts::Header(*quest) + TaskTexts::Description(*quest) + TaskTexts::Condition(*quest);
        // A brace would be a placeholder left unfilled, and an angle bracket a tag that the parser
        // did not take in.
        EXPECT_FALSE(RichText::Parse(text).Words().contains(QRegularExpression("[{<]"))) << text.toStdString();
    }
    // No zombie has been defeated here, so the whole goal of four is still to do.
    EXPECT_EQ(RichText::Parse(TaskTexts::Condition(*Task("Hunt_zombie_2"))).Words().simplified(), "Defeat 4 more");
}

} // namespace
