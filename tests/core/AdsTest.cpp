/*
 * Drives advertising through a simulated service and game clock: what a rewarded video reports,
 * how failed loads are retried, and what holds an interstitial back. Callbacks write into one
 * shared list, so a test can check their order as well as their number.
 */
#include "core/ads/AdwellController.h"
#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Popups.h"
#include "services/ads/LocalAdvertising.h"
#include "support/Analytics.h"
#include "support/PlayingTest.h"
#include "support/Videos.h"
#include "tutorials/WalkthroughFlags.h"

using testing::ElementsAre;

class AdsTest : public PlayingTest {
protected:
    static AdwellController& Ads() { return *AdwellController::Instance(); }

    bool AskForVideo(QObject* owner) {
        return Ads().ShowRewardedAd(
            owner, [this] { heard.append("reward"); }, "Test", "", [this] { heard.append("failure"); });
    }

    // An ad that came up is closed again before returning, so the next request starts from a clear
    // screen.
    bool ShowsInterstitial(const QString& place) {
        Ads().ShowInterstitial(place);
        const bool shown = player.Sees("AdCard");
        if (shown)
            CloseVideoEarly(player);
        return shown;
    }

    QStringList heard;
};

// Three requests end in three ways: closed early, watched through, and failed to display. Only the
// second counts as seen.
TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedThrough) {
    AdwellController::OnRewardedAdAbandoned.Add(&player, [this] { heard.append("abandoned"); });
    ASSERT_TRUE(AskForVideo(&player));
    player.Wait(2.5);
    CloseVideoEarly(player);
    ASSERT_TRUE(AskForVideo(&player));
    player.Wait(1);
    EXPECT_FALSE(player.Sees("AdDoneButton"));
    WatchVideo(player);

    LocalAdvertising::Instance()->SetDisplaysFail(true);
    ASSERT_TRUE(AskForVideo(&player));
    player.Wait(0.1);

    EXPECT_THAT(heard, ElementsAre("abandoned", "reward", "failure"));
    EXPECT_EQ(UserProgress::Current()->SeenRewarded(), 1);
    EXPECT_EQ(EventsWith(player, R"("showAdsError","parameters":{"id":"Test"})").size(), 1);
}

TEST_F(AdsTest, ARequesterThatHasGoneIsNotCalled) {
    auto requester = std::make_unique<QObject>();
    AskForVideo(requester.get());
    // The requester dies while its video is still on screen. The callbacks capture the test and
    // not the requester, so they would still write to the list if they were called.
    requester.reset();
    WatchVideo(player);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(AdsTest, TheFifthViewIsAMilestoneAndTheSixthIsNot) {
    // Starting from 3, the loop makes views 4, 5 and 6, and only the middle one may send the
    // milestone events. Events are read once beforehand to drop those left from the start.
    UserProgress::Current()->SetSeenRewarded(3);
    player.Events();
    for (const int milestones : {0, 1, 0}) {
        AskForVideo(&player);
        WatchVideo(player);
        const QStringList events = player.Events();
        EXPECT_EQ(events.filter(R"("name":"rv)").size(), milestones);
        EXPECT_EQ(events.filter("attribution").size(), milestones);
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    LocalAdvertising* service = LocalAdvertising::Instance();
    QList<int> failures;
    const double start = Clock::Time();
    service->OnLoadFailed.Add(&player, [&] { failures.append(qRound(Clock::Time() - start)); });
    service->SetLoadsFail(true);
    // The times fit a delay of 2 to the power of the shared attempt count, up to 64 seconds. The
    // two failures at 0 lead to retries at 2 and 4, those to 10 and 20, then 42 and 84; the
    // seventh failure, at 42, is capped and returns at 106.
    player.Wait(110);
    // The two kinds take turns, and share one count of attempts.
    EXPECT_THAT(failures, ElementsAre(0, 0, 2, 4, 10, 20, 42, 84, 106));
    EXPECT_FALSE(AskForVideo(&player));

    service->SetLoadsFail(false);
    // 64 seconds is the longest delay, so by now both kinds have had another try.
    player.Wait(64);
    EXPECT_TRUE(AskForVideo(&player));
}

TEST_F(AdsTest, InterstitialsWaitForTheLevelTheSaleAndTheInterval) {
    SetRemoteConfig(R"({"interstitial_min_interval": 10, "interstitial_game_return": true})");
    Restart();
    SetHighestRung(8);
    EXPECT_FALSE(ShowsInterstitial("GameReturn"));
    EXPECT_TRUE(Logged("Interstitial skipped since MaxOpenLevel 8 < 9"));
    SetHighestRung(9);
    // The level is now high enough, so this refusal comes from the sale, which has yet to expire.
    EXPECT_FALSE(ShowsInterstitial("GameReturn"));
    UserProgress::Current()->OnSaleExpired("dragonslayer_chest_sale");
    EXPECT_FALSE(ShowsInterstitial("MenuButton"));
    EXPECT_TRUE(ShowsInterstitial("GameReturn"));

    player.Wait(24);
    EXPECT_FALSE(ShowsInterstitial("MenuButton"));
    player.Wait(2);
    EXPECT_FALSE(ShowsInterstitial("BossWin"));
    EXPECT_TRUE(Logged("Interstitial skipped since BossWin='BossWin' and interstitialBossWin=False"));
    EXPECT_TRUE(ShowsInterstitial("MenuButton"));

    StoreTutorialInProgress.SetValue(true);
    EXPECT_FALSE(ShowsInterstitial("GameReturn"));
    // The flag has to be cleared first, or the refusal after the purchase would prove nothing
    // about the purchase.
    StoreTutorialInProgress.SetValue(false);
    UserProgress::Current()->OnItemPurchased("banner_off", false);
    EXPECT_FALSE(ShowsInterstitial("GameReturn"));
    EXPECT_TRUE(Logged("removed by purchase banner_off"));
}

TEST_F(AdsTest, TheRemoveAdsSaleSellsAtTheRemotePrice) {
    // The configuration is set before the restart so that the popup opens in a game that started
    // with it.
    SetRemoteConfig(R"({"alternative_price": {"IAPs": [{"banner_off_90": "b"}]}})");
    Restart();
    Popups::Show("AdsSalePopup");
    player.Wait(0.5);
    EXPECT_EQ(player.Text("OldPrice"), "$5.99");
    player.Tap("AdsSalePopup/BuyButton");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("AdsSalePopup"));
    EXPECT_TRUE(UserProgress::Current()->ValuablePurchase());
}
