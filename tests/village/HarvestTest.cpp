/*
 * Follows one garden's crop from growing to gathering, under clocks that jump forward, jump back
 * or change their offset. Time away is simulated by Restart with a number of seconds or by
 * player.Away, and the tests read the result from the countdown, the collect button and the mark
 * on the village button. The last tests write or read the saved timers directly.
 */
#include "VillageTest.h"
#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "support/Videos.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"
#include "village/production/VillageTimers.h"

class HarvestTest : public VillageTest {
protected:
    static constexpr double kPeriod = 300;

    // Takes the place of the inherited SetUp without calling it, so it has to start the game
    // itself before it can build the garden.
    void SetUp() override {
        Play();
        Level("1st Garden LVL 1").SetIsBuilt(true);
    }

    bool IsMarked() { return player.Object("VillageButtonImage")->property("alert").toBool(); }
};

TEST_F(HarvestTest, OneCropWaitsHoweverLongThePlayerWasAway) {
    EXPECT_FALSE(IsMarked());
    // Three periods would make 9 goods if crops piled up; the counter below shows 3, a single
    // crop.
    Restart(3 * kPeriod);
    EXPECT_TRUE(IsMarked());
    Visit("1st Garden");
    Press("VillageExitButton");
    EXPECT_TRUE(IsMarked());

    Visit("1st Garden");
    Press("CollectGoodsButton");
    EXPECT_EQ(player.Text("GoodsCounter"), "3/50");
    EXPECT_EQ(player.Text("SpeedUpButton"), "04:59");
    EXPECT_TRUE(EventsText().contains("villageHarvestGathered"));
    Press("VillageExitButton");
    EXPECT_FALSE(IsMarked());

    player.Away(kPeriod);
    player.Wait(10);
    EXPECT_TRUE(IsMarked());
}

TEST_F(HarvestTest, AHarvestStopsAtTheCapButTheSkinsShareDoesNot) {
    // With room for 1 of the crop's 3 goods, the harvest adds 1 and the skin its full 3: 49 + 1 +
    // 3 = 53. Only the harvested 1 enters GoodsTotal. The next attempt finds the store full and
    // leaves the crop waiting.
    Village().SetGoods(49);
    Village().SetAdditionalGoodsBonus(3);
    Visit("1st Garden");
    player.Away(kPeriod);
    player.Frame();
    Press("CollectGoodsButton");
    EXPECT_EQ(Village().Goods(), 53);
    EXPECT_EQ(UserProgress::Current()->GoodsTotal(), 1);

    player.Away(kPeriod);
    player.Frame();
    Press("CollectGoodsButton");
    EXPECT_THAT(TakeToasts(), testing::ElementsAre("+4", Localization::Translate("Village.StorageLimit")));
    EXPECT_TRUE(player.Sees("CollectGoodsButton"));
}

TEST_F(HarvestTest, AnUpgradeKeepsTheGrowingCropAndAVideoRipensIt) {
    Visit("1st Garden");
    player.Away(240);
    // The crop keeps its 240 of 300 seconds, so less than a minute remains. Gathered after the
    // upgrade, it yields the 6 of the new level and not the 3 of the old.
    Level("1st Garden LVL 2").SetIsBuilt(true);
    player.Frame();
    EXPECT_EQ(player.Text("SpeedUpButton"), "00:59");

    Press("SpeedUpButton");
    WatchVideo(player);
    Press("CollectGoodsButton");
    EXPECT_EQ(Village().Goods(), 6);
}

TEST_F(HarvestTest, AClockSetBackCostsOnePeriodAtMost) {
    // Counted plainly, a clock set back by a day would add that day to the wait.
    Restart(-86400);
    Visit("1st Garden");
    EXPECT_EQ(player.Text("SpeedUpButton"), "04:59");
}

TEST_F(HarvestTest, TimersAreWrittenWithTheirOffsetAndSurviveAJourney) {
    const DateTime noon = *DateTime::Parse("2026-05-01T12:00:00Z");
    // Noon at three and a half hours behind is 08:30, and a fraction is written only where there
    // is one.
    Clock::SetVirtual(noon, -(3 * 3600 + 1800));
    VillageTimers before;
    before.SaveVillageTimer("A", Clock::Now());
    before.SaveVillageTimer("B", Clock::Now().AddSeconds(10.5));
    EXPECT_EQ(player.Get("VillageGameTimers"),
              R"({"A":"2026-05-01T08:30:00-03:30","B":"2026-05-01T08:30:10.5-03:30"})");

    // The same instant under another offset: a new VillageTimers reads the saved text, and the
    // times must match although their local hours differ.
    Clock::SetVirtual(noon, 2 * 3600);
    EXPECT_EQ(VillageTimers().TryGetVillageTimer("A"), Clock::Now());
}

// A timer that cannot be read, or that lies beyond a period either way, costs one period at most; one that belongs to a
// producer of another build stays for it.
TEST_F(HarvestTest, ASavedTimerOutsideThePeriodOrUnreadableCostsOnePeriodAtMost) {
    const struct {
        const char* time;
        const char* shown;
    } cases[] = {
        {"9999-12-31T23:59:59+00:00", "04:59"},
        {"0001-01-01T00:00:00+00:00", ""},
        {"at harvest moon", "04:59"},
    };
    for (const auto& [time, shown] : cases) {
        // The timers are replaced between Quit and Play, so that the launch reads them as they
        // stand here.
        player.Quit();
        player.Set(
            "VillageGameTimers",
            Format(R"({"1st Garden-GoodsTimer":"{0}","Windmill-GoodsTimer":"2026-05-01T08:30:00+00:00"})", time));
        Play();
        Visit("1st Garden");
        if (*shown)
            EXPECT_EQ(player.Text("SpeedUpButton"), shown) << time;
        else
            EXPECT_TRUE(player.Sees("CollectGoodsButton")) << time;
        EXPECT_TRUE(player.Get("VillageGameTimers")->contains("Windmill-GoodsTimer")) << time;
    }
    EXPECT_TRUE(
        Logged("The saved time at harvest moon of 1st Garden-GoodsTimer cannot be read, and its crop starts again"));
    EXPECT_TRUE(Logged("The saved production timer Windmill-GoodsTimer is not in the game, and is left out"));
}
