/*
 * Follows story chapters from handing in items to the card they deal, and the numbered cards that
 * new blocks bring. DigTo opens the chapters, the reward button or HandIn takes the items, and
 * CardView shows the result. Crashes, a progress reset and a prepared save test what a chapter
 * remembers.
 */
#include "QuestsTest.h"
#include "engine/Popups.h"
#include "field/ladder/NewBlockPreview.h"
#include "quests/cards/CardView.h"
#include "quests/story/StoryQuestController.h"

namespace {

class StoryTest : public QuestsTest {
protected:
    static StoryQuestController& Story() { return *StoryQuestController::Instance(); }
    static StoryQuest* Chapter(const QString& id) { return Story().questsById.value(id); }
    // The controller is told at once, so chapters match the new rung before the test reads them.
    static void DigTo(int rung) {
        SetHighestRung(rung);
        Story().UpdateQuests();
    }
};

TEST_F(StoryTest, HandingInTakesTheItemsAndDealsTheCard) {
    DigTo(3);
    EXPECT_TRUE(Chapter("Story_02")->IsHidden());
    // One plank short of the four asked for: the refusal takes nothing and names what is missing.
    // With two more, 3 + 2 - 4 leaves one.
    Give("plank", 3);
    Press("TasksButton");
    Press("StoryTab");
    Press("Story_01/RewardButton");
    EXPECT_EQ(Count("plank"), 3);
    EXPECT_THAT(player.Text("NotificationMessage").toStdString(), testing::EndsWith(" Plank"))
        << "not only a tiny picture";
    Game().HideNotificationPopup();
    player.Wait(0.5);

    Give("plank", 2);
    Press("Story_01/RewardButton");
    EXPECT_EQ(Count("plank"), 1);
    player.Until("CardView");
    Press("CardView/CloseButton");
    EXPECT_TRUE(player.Sees("CardView")) << "a new card stays up for a moment";
    EXPECT_FALSE(player.Sees("CardView/Counter"));
    player.Wait(1.2);
    Press("CardView/CloseButton");
    EXPECT_FALSE(player.Sees("CardView"));
}

TEST_F(StoryTest, AFinishedChapterOutlivesACrashAndAProgressReset) {
    DigTo(3);
    Give("plank", 8);
    ASSERT_TRUE(Story().HandIn(Chapter("Story_01")));
    KillAndPlay();
    EXPECT_EQ(Count("plank"), 4);
    // Falling back to rung 0 and climbing again must not reopen a chapter already handed in.
    DigTo(0);
    DigTo(3);
    EXPECT_TRUE(Chapter("Story_01")->IsFinished());

    Press("TasksButton");
    Press("StoryTab");
    Press("Story_01/CardButton");
    // A card seen before closes at the first press, unlike a new one.
    Press("CardView/CloseButton");
    EXPECT_FALSE(player.Sees("CardView"));
}

TEST_F(StoryTest, AHandInThatCannotPayTakesNothingAndANewChapterCanPay) {
    player.Quit();
    // Story_01 is saved with its reward no longer available, so having the planks is not enough.
    player.Set("StoryQuests", R"({"list":[{"Id":"Story_01","State":2,"Reward":60,"RewardAvailable":false}]})");
    Play();
    DigTo(5);
    Give("plank", 4);
    Give("stick", 6);
    EXPECT_FALSE(Story().HandIn(Chapter("Story_01")));
    EXPECT_EQ(Count("plank"), 4);
    EXPECT_TRUE(Story().HandIn(Chapter("Story_02")));
}

TEST_F(StoryTest, ANewBlockDealsItsNumberedCardUntilTheLast) {
    QList<int> seen;
    CardView::OnCardShown.Add(&player, [&](int level) { seen.append(level); });
    const auto present = [&](int level) {
        NewBlockPreview::OnBricksMerge.Raise(level);
        player.Wait(1.6);
        return player.Sees("CardView");
    };

    EXPECT_FALSE(present(4));
    ASSERT_TRUE(present(5));
    EXPECT_EQ(player.Text("CardView/CurrentValue") + player.Text("CardView/GoalValue"), "1/85");
    Press("CardView/CloseButton");
    // Shown this way, a card does not raise OnCardShown, so the list still holds 5 alone.
    CardView::Get()->Show("cards/story_01", false);
    CardView::Get()->Hide();
    EXPECT_EQ(seen, QList{5});

    // Block 5 deals card 1, so block 89 deals card 85, the last. After it, even a lower block
    // brings none.
    ASSERT_TRUE(present(89));
    Popups::Get("CardView")->HideAtOnce();
    EXPECT_FALSE(present(6));
}

} // namespace
