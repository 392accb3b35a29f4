/*
 * Plays the mine through its popup: TNT goes into the chest, a press blasts a cell, and the
 * outcome is read back from progress, chest and labels. Gifts are drawn at random, so a test that
 * needs a certain kind redraws until one turns up. A redraw replaces the gifts, so an index or a
 * count is good only until the next one.
 */
#include "FieldLifeTest.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "field/mine/MineController.h"

namespace {

class MineTest : public FieldLifeTest {
protected:
    static MineController& Mine() { return *MineController::Instance(); }

    void OpenMine() {
        // A first stick would be presented as a new item, over the mine.
        Progress().OnItemSeen(Kind("TNT"), false);
        Popups::Show("MinePopup");
        player.Wait(0.5);
    }

    // Draws the gifts again until a cell hides this kind, and gives its index.
    int CellWith(MineGiftType type) {
        // The loop ends only when the kind turns up, so it must be one that a draw can bring.
        while (true) {
            for (int index = 0; index < 9; ++index) {
                if (Mine().At(index)->Type == type)
                    return index;
            }
            Mine().GenerateGifts(9, 2);
        }
    }

    void Blast(int index) { Press(QString("MineCell%1").arg(index)); }
};

TEST(PercentDistributionTest, EachChanceHasItsOwnShareAndTheRestDrawsNothing) {
    const PercentDistribution whole({30, 0, 70, 5});
    // The shares lie end to end: 30 covers 0 to 30, the zero covers nothing, 70 reaches 100, and 5
    // would start past the end. Two positions are left to draw.
    EXPECT_EQ(whole.ValueCount(), 2);
    for (const auto& [value, position] : {std::pair{-1.F, -1}, {0, 0}, {30, 0}, {30.5F, 2}, {100, 2}, {101, -1}})
        EXPECT_EQ(whole.GetValue(value), position) << value;
    EXPECT_EQ(PercentDistribution({40}).GetValue(41), -1);
}

TEST_F(MineTest, NoGiftComesThreeTimes) {
    for (int draw = 0; draw < 50; ++draw) {
        QMap<std::pair<MineGiftType, int>, int> counts;
        // Kind and count together make a gift, so two Coal gifts of different counts are not
        // repeats. The extra parentheses keep the comma in the braces from splitting the macro's
        // arguments.
        for (const std::optional<MineGift>& gift : Mine().GenerateGifts(9, 2))
            ASSERT_LE((++counts[{gift->Type, gift->Count}]), 2);
    }
}

TEST_F(MineTest, OneTntOpensOneCell) {
    Give("TNT", 1);
    OpenMine();
    Progress().SetCoinsPerSecond(12);
    const int cell = CellWith(MineGiftType::Money);
    Blast(cell);
    Press("MineGiftPopup/TakeButton");
    // The count of a Money gift is minutes of income: at 12 coins a second, a count of 5 pays 12 *
    // 60 * 5 = 3600.
    EXPECT_EQ(Progress().Coins(), 12U * 60 * Mine().At(cell)->Count);
    EXPECT_EQ(player.Text("TNTCounter"), "0");

    // The modulo wraps cell 8 to cell 0, so this is another, unopened cell, and only the lack of
    // TNT can stop the blast.
    Blast((cell + 1) % 9);
    EXPECT_FALSE(player.Sees("MineGiftPopup"));
    EXPECT_EQ(Progress().MineExplotionTotal(), 1);
}

TEST_F(MineTest, AnOpenedGiftIsNeverLost) {
    Give("TNT", 3);
    int coal = 0;
    const std::function<void()> ways[] = {[] { Popups::Get("MinePopup")->Hide(); }, [this] { Restart(); }};
    for (const auto& leave : ways) {
        OpenMine();
        const int cell = CellWith(MineGiftType::Coal);
        // Read before leaving, while the gift is still in its cell. The sum runs over both rounds,
        // so the second also shows that the first gift outlived the restart.
        coal += Mine().At(cell)->Count;
        Blast(cell);
        leave();
        player.Wait(0.5);
        EXPECT_EQ(Count("coal"), coal);
    }
}

TEST_F(MineTest, AFullChestCostsNeitherTntNorTheFreeStick) {
    Give("TNT", Kind("TNT")->stackLimit);
    FillChest();
    OpenMine();
    for (const QString& button : {QString("MineCell%1").arg(CellWith(MineGiftType::Coal)), QString("GetTNTButton")}) {
        Press(button);
        EXPECT_TRUE(player.Sees("NotificationPopup"));
        Game().HideNotificationPopup();
        player.Wait(0.5);
    }
    EXPECT_EQ(Count("TNT"), Kind("TNT")->stackLimit);
    // A colon would mean a running countdown, that is, a free stick used up with no room for it.
    EXPECT_FALSE(player.Text("TNTTimer").contains(':'));
}

TEST_F(MineTest, TheWaitForFreeTntSurvivesAKillAndAVideoShortensIt) {
    OpenMine();
    Press("GetTNTButton");
    // The second press falls into the wait and must bring nothing.
    Press("GetTNTButton");
    EXPECT_EQ(Count("TNT"), 1);
    Press("ReduceTNTTimer");
    WatchVideo(player);
    player.Wait(0.5);

    player.Kill();
    player.Away(3600);
    Play();
    OpenMine();
    // The hour away has to come off the wait, and the video watched before the kill has to count
    // still.
    EXPECT_TRUE(player.Text("TNTTimer").startsWith("01:59"));
    EXPECT_EQ(Count("TNT"), 1);

    Press("ReduceTNTTimer");
    WatchVideo(player);
    player.Wait(0.5);
    Press("GetTNTButton");
    EXPECT_EQ(Count("TNT"), 2);
}

} // namespace
