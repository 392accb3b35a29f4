/*
 * Raises the game events that trigger offers and checks when an offer appears, what it charges and
 * what it gives. Most tests start from a configuration with the offers switched on, raise an event
 * as often as the offer needs, and buy or decline in the popup that follows. Restart and Away move
 * time forward between the steps, since intervals, daily cappings and sale timers depend on the
 * clock. Several tests kill or quit the game midway, to show that a purchase is neither lost nor
 * paid twice.
 */
#include "StoreTest.h"
#include "core/random/RandomUtils.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "field/boosts/BoostController.h"
#include "items/brewing/BrewingMenu.h"
#include "items/furnace/MeltingMenuGrid.h"
#include "items/workbench/CraftingMenuGrid.h"
#include "quests/tasks/TaskItem.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/offers/OffersState.h"
#include "store/offers/bricks/BlocksOfferPopups.h"
#include "store/offers/rewards/WelcomeBackController.h"
#include "store/offers/scheduler/GlobalOffersController.h"
#include "store/sales/SaleController.h"
#include "support/Videos.h"
#include "tutorials/WalkthroughFlags.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class OffersTest : public StoreTest {
protected:
    // Everything is on but interstitials, which would get in the way.
    static QByteArray EveryOffer(const QJsonObject& changes = {}) {
        QFile file(ProjectFile("data/remote/everything-on.json"));
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
        config["interstitial_level_start"] = 9999;
        // A change replaces the whole value under its key and merges nothing: a new offers_params
        // drops the offers that the file lists there.
        for (const QString& key : changes.keys())
            config[key] = changes[key];
        return QJsonDocument(config).toJson();
    }

    // Sets the rung and the emeralds and then restarts, so that the session under test begins with
    // both. The balances checked after a purchase count down from these 3000 emeralds.
    void PlayWithEveryOffer(const QJsonObject& changes = {}) {
        PlayWith(EveryOffer(changes));
        SetHighestRung(6);
        SetEmeralds(3000);
        Restart();
    }

    // The type_identity_t leaves the event alone to decide the argument types, and the values are
    // converted to them. Without it, a lambda or a literal passed for a parameter of another type
    // would make the deduction fail. The wait at the end gives an offer time to come up.
    template <class... Args> void Happen(int times, const Event<Args...>& event, std::type_identity_t<Args>... args) {
        for (int time = 0; time < times; ++time)
            event.Raise(args...);
        player.Wait(1.6);
    }

    // Hands over two ways of paying, the plain reward of 100 and the doubled one of 200. The list
    // records which of them was called, and how often.
    void FinishTask() {
        Happen(
            1, TaskItem::OnDoubleRewardCheck, 100, [this] { payments.append(100); }, [this] { payments.append(200); });
    }

    QList<int> payments;
};

TEST_F(OffersTest, TheFurnaceIsOfferedAtItsStationAndChargedOnce) {
    Play();
    SetEmeralds(5000);
    // On the main screen the offer is skipped, and these 15 do not count towards the next one: at
    // the station 14 more are not enough, and it takes the fifteenth.
    Happen(15, MeltingMenuGrid::OnMeltingCompleted);
    EXPECT_TRUE(Logged("Offer skipped since Furnace doesnt match the current screen"));

    Popups::Show("OvenPopup");
    Happen(14, MeltingMenuGrid::OnMeltingCompleted);
    EXPECT_FALSE(player.Sees("OfferPopup"));
    Happen(1, MeltingMenuGrid::OnMeltingCompleted);
    Press("OfferPopup/BuyButton");
    Confirm();
    TakeGoods();
    EXPECT_FALSE(player.Sees("OfferPopup"));
    EXPECT_TRUE(OffersState::Instance()->FurnaceObtained());
    // The furnace costs 2000 of the 5000 emeralds, taken once.
    EXPECT_EQ(Emeralds(), 3000);
}

TEST_F(OffersTest, AnOfferKeepsToItsIntervalAndItsDailyCapping) {
    Play();
    const auto isOfferedAfter = [this](double seconds) {
        Restart(seconds);
        Popups::Show("BrewingStandPopup");
        Happen(2, BrewingMenu::OnBrewingCompleted);
        return player.Sees("OfferPopup");
    };
    // The interval is 300 seconds. The offer shows at 0, not at 200, and again at 300 and 600. At
    // 900 the interval has passed but three showings have used up the day, so it stays away until
    // a day later.
    EXPECT_TRUE(isOfferedAfter(0));
    EXPECT_FALSE(isOfferedAfter(200));
    EXPECT_TRUE(isOfferedAfter(100));
    EXPECT_TRUE(isOfferedAfter(300));
    EXPECT_FALSE(isOfferedAfter(300));
    EXPECT_TRUE(isOfferedAfter(24 * 3600));
}

// The offer was shown under a clock two days fast, which has since been put right.
TEST_F(OffersTest, AClockSetBackMakesNoOfferWaitLongerThanItsInterval) {
    Play();
    const auto isOfferedAfter = [this](double seconds) {
        Restart(seconds);
        Popups::Show("BrewingStandPopup");
        Happen(2, BrewingMenu::OnBrewingCompleted);
        return player.Sees("OfferPopup");
    };
    EXPECT_TRUE(isOfferedAfter(0));
    // The last showing now lies two days ahead. Taken as it stands, it would hold the offer back
    // for those two days and the interval on top; here 300 seconds are enough.
    EXPECT_FALSE(isOfferedAfter(-2 * 24 * 3600));
    EXPECT_TRUE(isOfferedAfter(300));
    // Cuts the saved time out of the JSON text, from behind its key to the next quote. It must no
    // longer lie in the future.
    EXPECT_LE(RandomUtils::ParseDT(player.Get("OffersState")->section("\"globalSeenDT\":\"", 1).section('"', 0, 0)),
              Clock::UtcNow());
}

TEST_F(OffersTest, AFaultyEntryIsLeftOutAndItsTypeNeverComes) {
    // The entry has text where the others have a true or false for "on", and it lacks a priority
    // and an interval. Parsing it fails, which is logged.
    PlayWith(R"({"booster_popup": 0, "offers_params": {"Offers": [{"screen": "main", "types": [
        {"type": "Booster", "offers": [{"id": "gold_booster", "capping": 5, "on": "true"}]}]}]}})");
    EXPECT_TRUE(Logged("Exception trying to parse offer"));
    // Well over the 20 mined blocks that bring a booster offer in other tests.
    Happen(50, GameController::OnBlockMined);
    EXPECT_FALSE(Popups::AnyVisible());
}

TEST_F(OffersTest, TheCraftsmanOfferBuysThroughTheStoreAndItsReelPays) {
    PlayWithEveryOffer();
    Popups::Show("WorkbenchPopup");
    Happen(5, CraftingMenuGrid::OnCraftCompleted, Assets::Load<ItemSO>("Items/wooden_pickaxe"));
    Press("CraftsmanChestPopup/BuyButton");
    Confirm();
    // Counted after paying but before the prize is handed over, so the one slot used below is the
    // prize.
    const int free = FreeSlots();
    // The reel needs time to stop before its button can be pressed.
    player.Wait(4);
    DismissNewItems();
    Press("CraftsmanChestRoulettePopup/GetButton");
    EXPECT_FALSE(player.Sees("CraftsmanChestRoulettePopup"));
    EXPECT_EQ(Emeralds(), 2100);
    EXPECT_EQ(FreeSlots(), free - 1);
}

TEST_F(OffersTest, AReelCutShortByAKillSpinsAgainAndAQuitPaysItOnce) {
    PlayWithEveryOffer({{"rv_return_x2", 0}});
    Place(1);
    const int free = FreeSlots();
    Popups::Show("BrewingStandPopup");
    Happen(1, BrewingMenu::OnBrewingCompleted);
    Press("AlchemyChestOfferPopup/BuyButton");
    Confirm();
    // The chest is paid for but its prize is still open. After the kill the reel comes back and
    // the chest has no new item yet.
    player.Kill();
    Play();
    EXPECT_TRUE(player.Sees("AlchemyChestPopup"));
    EXPECT_EQ(FreeSlots(), free);

    // An orderly end pays the open prize: one slot is used, the price of 900 was taken once, and
    // the reel does not return.
    Restart();
    EXPECT_FALSE(player.Sees("AlchemyChestPopup"));
    EXPECT_EQ(Emeralds(), 2100);
    EXPECT_EQ(FreeSlots(), free - 1);
    EXPECT_THAT(Grid().Blocks(), SizeIs(1));
    EXPECT_THAT(EventsWith(player, "\"Alchemy_Chest\""), SizeIs(1));

    // One that this build does not sell is forgotten.
    player.Quit();
    player.Set("UnpaidChest", "treasure_chest_of_old");
    Play();
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_FALSE(player.Get("UnpaidChest"));
    EXPECT_TRUE(Logged("The saved unpaid chest treasure_chest_of_old is not in the game, and is left out"));
}

TEST_F(OffersTest, TheArcheryChestIsHalfPriceAndItsCrossbowEndsTheOffer) {
    PlayWithEveryOffer({{"archery_chest_sale", false}});
    // With the other weights at zero the crossbow is certain to be drawn. The loop needs a
    // reference, or it would clear copies.
    for (auto& weight : SkyconfInitializer::Instance()->archeryChestPrizes)
        weight = 0;
    SkyconfInitializer::Instance()->archeryChestPrizes["crossbow"] = 100;

    Happen(29, GameController::OnMerge);
    EXPECT_FALSE(player.Sees("ArcheryChestOfferPopup"));
    Happen(1, GameController::OnMerge);
    // Declining does not end the offer; it can still be bought in the store, which the sale badge
    // opens.
    Press("ArcheryChestOfferPopup/CloseButton");
    Press("SaleBadge");
    Press("Product_archery_chest/BuyButton");
    Confirm();
    player.Wait(4);
    DismissNewItems();
    Press("ArcheryChestRoulettePopup/GetButton");

    // The chest took 450 of the 3000 emeralds.
    EXPECT_EQ(Emeralds(), 2550);
    EXPECT_EQ(InChest("crossbow"), 1);
    EXPECT_TRUE(OffersState::Instance()->CrossbowReceived());
    EXPECT_FALSE(player.Sees("Product_archery_chest"));
}

TEST_F(OffersTest, ABoosterWaitsForAnIdlePlayerAndPaysForAVideo) {
    PlayWithEveryOffer();
    // A finger held on the screen keeps the player from being idle, so the offer that the 20
    // blocks earned waits until the touch has ended.
    player.Press({1, 1});
    Happen(20, GameController::OnBlockMined);
    EXPECT_FALSE(player.Sees("BoosterOfferPopup"));
    player.Release();
    player.Wait(2.5);
    Press("BoosterOfferPopup/RewardButton");
    WatchVideo(player);
    player.Wait(1);
    EXPECT_TRUE(BoostController::Instance()->IsDamageBoostActive());
    EXPECT_FALSE(player.Sees("BoosterOfferPopup"));
}

TEST_F(OffersTest, ATaskIsPaidOnceHoweverItsOfferEnds) {
    PlayWithEveryOffer({{"rv_return_x2", 0}});
    FinishTask();
    Press("DoubleRewardPopup/RewardButton");
    WatchVideo(player);
    FinishTask(); // Too soon for another offer.

    // One second more than the 300 that must lie between two offers.
    player.Away(301);
    FinishTask();
    Press("DoubleRewardPopup/RewardButton");
    CloseVideoEarly(player);

    player.Away(301);
    // While this tutorial runs no offer is made, and the task is paid at once.
    StoreTutorialInProgress.SetValue(true);
    FinishTask();
    // In order: 200 for the watched video, 100 for the task that came too soon, 100 for the video
    // closed early and 100 during the tutorial. Four tasks, four payments.
    EXPECT_THAT(payments, ElementsAre(200, 100, 100, 100));
}

TEST_F(OffersTest, ASecondAbsenceAddsToTheOpenWelcome) {
    // Both looks of the popup must follow the same rules, so the whole course is played once for
    // each.
    for (const auto& [variant, popup] : {std::pair(1, QString("WelcomeBackPopup")), {2, "WelcomeBackPopupNew"}}) {
        PlayWithEveryOffer({{"rv_return_x2", variant}});
        Place(1);
        Restart();
        const auto income = static_cast<double>(Progress().CoinsPerSecond());
        const quint64 coins = Progress().Coins();
        for (int absence = 0; absence < 2; ++absence) {
            player.Away(6000);
            player.Wait(1.1);
        }
        EXPECT_THAT(Popups::AllVisible(), SizeIs(1));
        Press(popup + "/DoubleButton");
        WatchVideo(player);
        player.Wait(0.5);
        // An absence of 6000 seconds pays a tenth, which is 600 seconds of income. Two make 1200,
        // and the video doubles that. The tolerance of 30 seconds of income covers what is earned
        // while the game runs.
        EXPECT_NEAR(static_cast<double>(Progress().Coins() - coins), 2 * 1200 * income, 30 * income);
        EXPECT_FALSE(Popups::AnyVisible());
        player.Quit();
    }
}

// At 10 coins a second, 100 minutes would earn 60000, and a tenth is 6000. With 30 boosted
// minutes, the other 70 pay 4200 and the boosted ones four times their 1800, together 11400. A
// negative boost counts as none, and 700 minutes are cut to 600, which gives 36000.
TEST(WelcomeBackTest, PaysATenthForUpToTenHoursAndMoreWhileBoosted) {
    EXPECT_EQ(WelcomeBackController::RewardFor(10, 100, -5), 6000U);
    EXPECT_EQ(WelcomeBackController::RewardFor(10, 100, 30), 11400U);
    EXPECT_EQ(WelcomeBackController::RewardFor(10, 700, 0), 36000U);
}

TEST_F(OffersTest, ALargeShortageOffersBricksInFourSizes) {
    EXPECT_EQ(BlocksOfferPopup2::TiersFor(125),
              (BlocksOfferPopup2::Tiers{{{120, 60}, {220, 120}, {300, 190}, {350, 250}}}));
    PlayWithEveryOffer();
    Game().OnVillageEnable();
    const int bricks = Bricks();
    // The threshold lies between these two calls: 24 brings no offer, 25 does.
    EXPECT_FALSE(GlobalOffersController::Instance()->OnBuildingBlocksRequired(100, 24, "Mill"));
    EXPECT_TRUE(GlobalOffersController::Instance()->OnBuildingBlocksRequired(100, 25, "Mill"));
    player.Until("OfferSlider");
    player.Wait(1);
    const QQuickItem* slider = player.Object("OfferSlider");
    // With four sizes spaced evenly at 0, 1/3, 2/3 and 1, a third of the width picks the second.
    // The point is mapped because the slider's own coordinates are not those of the scene.
    player.TapAt(slider->mapToScene({slider->width() / 3, slider->height() / 2}));
    Press("BlocksOfferPopup2/BuyButton");
    Confirm();
    EXPECT_EQ(Bricks(), bricks + 100);
    EXPECT_EQ(Emeralds(), 3000 - 180);
    EXPECT_FALSE(player.Sees("BlocksOfferPopup2"));
}

TEST_F(OffersTest, TheBrickPackIsToppedUpOnTheSpot) {
    PlayWithEveryOffer(
        {{"building_blocks_offer", 1}, {"building_blocks_offer_mode", 1}, {"building_blocks_offer_k", 0.8}});
    Game().OnVillageEnable();
    SetEmeralds(400);
    const int bricks = Bricks();
    GlobalOffersController::Instance()->OnBuildingBlocksRequired(100, 1, "Mill");
    Press("BlocksOfferPopup1/BuyButton");
    // The pack costs 800 and the purse holds 400, so the store first sells 500 more. The purchase
    // then resumes by itself, needs just its confirmation, and leaves 100.
    Press("PremiumAdditionalEmeraldsPopup/BuyButton");
    TakeGoods();
    Confirm();
    EXPECT_EQ(Bricks(), bricks + 100);
    EXPECT_EQ(Emeralds(), 400 + 500 - 800);
}

// A factor of 1e15 lifts the price far above the largest int. Forced into one, it could come out
// small or negative and be affordable, so the purchase must stop before the confirmation and
// change neither bricks nor emeralds.
TEST_F(OffersTest, ABrickPackPricedBeyondTheRangeOfAnIntIsNotGivenAway) {
    PlayWithEveryOffer(
        {{"building_blocks_offer", 1}, {"building_blocks_offer_mode", 1}, {"building_blocks_offer_k", 1e15}});
    Game().OnVillageEnable();
    SetEmeralds(400);
    const int bricks = Bricks();
    GlobalOffersController::Instance()->OnBuildingBlocksRequired(100, 1, "Mill");
    Press("BlocksOfferPopup1/BuyButton");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("PremiumConfirmationPopup"));
    EXPECT_EQ(Bricks(), bricks);
    EXPECT_EQ(Emeralds(), 400);
}

TEST_F(OffersTest, ASuperSaleNeedsRoomAndMovesToTheStoreWhenDeclined) {
    PlayWithEveryOffer();
    Progress().OnSaleExpired(DragonslayerSaleController::SaleId);
    // Five free slots are too few for this chest, so the purchase is refused with a notification
    // and the offer stays open behind it.
    LeaveFreeSlots(5);
    player.Away(1200);
    Press("SupersaleOfferPopup/BuyButton");
    EXPECT_FALSE(Progress().IsSuperSalePurchased("dragonslayer_chest_sale2"));
    // The notification has to go first, since it covers the offer that is pressed next.
    Popups::Visible("NotificationPopup")->HideAtOnce();

    Press("SupersaleOfferPopup/CloseButton");
    ASSERT_TRUE(SaleController::Instance()->IsSuperSaleActive());
    // Two hours, with the first second already gone.
    EXPECT_EQ(player.Text("SaleBadge/Timer"), "01:59:59");
}

// The configuration comes from outside: a super sale lasts as long as it says, up to the end of an int, and a length of
// less than nothing takes nothing off the sale that it pauses.
TEST_F(OffersTest, ASuperSaleLastsAsLongAsTheConfigurationSaysWithinTheRangeOfAnInt) {
    struct Case {
        int interval;
        // What the sale badge should show, or null where no super sale may start.
        const char* timer;
    };
    // Long enough for a type shown a moment ago to come again, whatever its interval.
    constexpr double kAges = 3e9;
    // Turns "hours:minutes:seconds" into seconds, for example "01:59:59" into 7199. Text without
    // exactly three parts gives -1.
    const auto seconds = [](const QString& timer) {
        const QStringList parts = timer.split(':');
        return parts.size() == 3 ? (parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 60 + parts[2].toLongLong()
                                 : -1;
    };
    bool first = true;
    // The second timer is 596523 * 3600 + 14 * 60 + 6 = 2147483646 seconds, the largest int less
    // the one second that has passed.
    for (const Case& sale : {Case{-7200, nullptr}, Case{std::numeric_limits<int>::max(), "596523:14:06"}}) {
        const QJsonObject supersale{{"type", "Supersale"},
                                    {"priority", 1},
                                    {"interval", sale.interval},
                                    {"offers", QJsonArray{QJsonObject{{"id", "dragonslayer_chest_sale2"},
                                                                      {"priority", 1},
                                                                      {"interval", 86400},
                                                                      {"capping", 2},
                                                                      {"on", true}}}}};
        const QJsonObject main{{"screen", "Main"}, {"types", QJsonArray{supersale}}};
        const QJsonObject changes{{"offers_params", QJsonObject{{"Offers", QJsonArray{main}}}}};
        // The first round starts the game and the second restarts it with the other configuration.
        // The flag is still needed for the waiting time below, and is cleared there.
        first ? PlayWithEveryOffer(changes) : RestartWith(EveryOffer(changes));
        Progress().OnSaleExpired(DragonslayerSaleController::SaleId);
        LeaveFreeSlots(5);
        player.Away(std::exchange(first, false) ? 1200 : kAges);
        player.Until("SupersaleOfferPopup/CloseButton");
        // Until its buttons take touches.
        player.Wait(1);
        // Read while the offer is still open, as the time the ordinary sale has left before the
        // super sale could touch it.
        const qint64 paused = seconds(player.Text("SaleBadge/Timer"));
        Press("SupersaleOfferPopup/CloseButton");
        if (sale.timer) {
            EXPECT_TRUE(SaleController::Instance()->IsSuperSaleActive()) << sale.interval;
            EXPECT_EQ(player.Text("SaleBadge/Timer"), sale.timer) << sale.interval;
        } else {
            EXPECT_FALSE(SaleController::Instance()->IsSuperSaleActive()) << sale.interval;
            // One second may pass between the two readings. Adding the negative length would take
            // two hours off.
            EXPECT_GE(seconds(player.Text("SaleBadge/Timer")), paused - 1) << sale.interval;
        }
    }
}

TEST_F(OffersTest, OffersOfOneTypeComeInTurnByPriority) {
    PlayWithEveryOffer({{"rv_return_x2", 0}});
    // Each booster comes twice before the next in priority has its turn. After these six, the
    // seventh round of 20 blocks brings nothing, as each has reached its capping.
    for (const char* booster : {"Attack", "Attack", "Mine", "Mine", "Gold", "Gold"}) {
        Happen(20, GameController::OnBlockMined);
        EXPECT_THAT(EventsWith(player, booster + QString("Booster")), SizeIs(1));
        Press("BoosterOfferPopup/CloseButton");
    }
    Happen(20, GameController::OnBlockMined);
    EXPECT_FALSE(Popups::AnyVisible());

    Progress().OnSaleExpired(DragonslayerSaleController::SaleId);
    // A bought product does not come back, so each restart two hours later offers the next one in
    // the order of this list.
    for (const char* product : {"dragonslayer_chest", "emerald_chest", "emerald_mine", "emeralds_cache",
                                "emeralds_pouch", "royal_treasury"}) {
        Restart(7200);
        Press("SupersaleOfferPopup/BuyButton");
        EXPECT_TRUE(Progress().IsSuperSalePurchased(product + QString("_sale2"))) << product;
    }
}

TEST_F(OffersTest, TheRewardedChestIsCountedByTheDay) {
    Play();
    // The setter counts its calls and does not store the number it is given: two calls with 7
    // leave a count of 2. The count survives a restart and falls to 0 on the next day.
    OffersState::Instance()->SetRwChestDailySeenCount(7);
    OffersState::Instance()->SetRwChestDailySeenCount(7);
    Restart();
    EXPECT_EQ(OffersState::Instance()->RwChestDailySeenCount(), 2);
    player.Away(24 * 3600);
    EXPECT_EQ(OffersState::Instance()->RwChestDailySeenCount(), 0);
}

} // namespace
