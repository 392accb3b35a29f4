/*
 * Moves a running game through its timed sales and checks which sale holds, how long it has left
 * and what a purchase does to it. Time passes in two ways: `Pass` jumps the clock while the game
 * stays open, and `Restart` quits, lets the time go by and launches again, which also checks what
 * was saved. The sale and its expiry are read straight from the game's controllers, while buying
 * goes through the badge and the popups as a player would. Each test calls `Play` first, since the
 * fixture does not start the game.
 */
#include "StoreTest.h"
#include "core/ads/AdwellController.h"
#include "engine/Clock.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/sales/SaleController.h"

using testing::SizeIs;

namespace {

constexpr int kHour = 3600;

class SalesTest : public StoreTest {
protected:
    static SaleController& Sales() { return *SaleController::Instance(); }
    static QString Running() { return Sales().CurrentSale()->Id; }
    // Goes below zero once the sale's saved end has passed.
    static double SecondsLeft() { return MergeController::Instance()->SaleExpirationTimer() - Clock::UtcNow(); }

    void Pass(double seconds) {
        // The jump comes first, then a short wait in which the running game can notice it before a
        // test reads the sale.
        player.Away(seconds);
        player.Wait(0.1);
    }

    void WinTheChest() {
        // Setting the rung tells nobody, so the restart is needed for the game to start up with
        // it.
        SetHighestRung(9);
        Restart();
        // No monster may stand before any of the four store bricks, so the fourth and no earlier
        // one must bring it.
        for (int block = 0; block < 4; ++block) {
            EXPECT_FALSE(MonsterFight::Instance()->HasMonster());
            Game().Spawner().SpawnBrick(1, BrickType::Store, true, true);
            player.Wait(0.5);
        }
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(MonsterFight::Instance()->IsSaleMonster());
        // A blow worth all the health the monster has left ends the fight at once.
        MonsterFight::Instance()->OnMonsterCriticalTap({}, MonsterFight::Instance()->CurrentMonsterHp());
        player.Until("DragonSlayerRewardPopup");
        player.Wait(0.5);
        Press("DragonSlayerRewardPopup/RewardButton");
    }

    void TapTheChest() {
        // The chest is an object on the field, so it is tapped at the point where it is reached
        // and not by a control's name.
        player.TapAt(player.Reach(DragonslayerSaleController::Instance()->DragonslayerChest()->Object()));
        player.Until("DragonSlayerSalePopup");
    }
};

TEST_F(SalesTest, SalesResumeAcrossRestartsAndRotate) {
    Play();
    EXPECT_EQ(Running(), "sword_pickaxe_sale");
    Restart(kHour);
    EXPECT_EQ(Running(), "sword_pickaxe_sale");
    // One hour of a three-hour sale is gone. The ten seconds allow for the time that the launch
    // itself takes.
    EXPECT_NEAR(SecondsLeft(), 2 * kHour, 10);
    // One hour and two more use up the three, so the next sale in the rotation has begun.
    Restart(2 * kHour);
    EXPECT_EQ(Running(), "emeralds_pouch_sale");
    Pass(3 * kHour);
    EXPECT_EQ(Running(), "full_armor_sale");
    // The tenth of a second that `Pass` waits has already brought the new sale just under three
    // hours.
    EXPECT_EQ(player.Text("SaleBadge/Timer"), "02:59:59");
}

// A save from a build that had other sales, or a damaged one.
TEST_F(SalesTest, SalesThatTheGameLacksAreForgottenAndTheRotationStartsOver) {
    Play();
    // The names are put into the saved progress, and the restart makes the game read them back and
    // judge them.
    Progress().SetActiveSale("gone_sale");
    Progress().SetActiveSuperSale("gone_super_sale");
    Progress().SetLastUnfinishedSale("older_sale");
    Progress().SetSuperSaleAvailable("perhaps");
    Restart();
    EXPECT_EQ(Running(), "sword_pickaxe_sale");
    EXPECT_FALSE(Sales().IsSuperSaleActive());
    EXPECT_EQ(Progress().ActiveSuperSale(), "");
    EXPECT_EQ(Progress().LastUnfinishedSale(), "");
    // The unreadable decision falls back to "true", while the two sale names above become empty.
    EXPECT_EQ(Progress().SuperSaleAvailable(), "true");
    for (const QString line : {"The saved sale gone_sale is not in the game, and is left out",
                               "The saved interrupted sale older_sale is not in the game, and is left out",
                               "The saved super sale gone_super_sale is not in the game, and is left out",
                               "The saved super sale decision perhaps is not in the game, and is left out"})
        EXPECT_TRUE(Logged(line)) << line.toStdString();
    Press("SaleBadge");
    EXPECT_TRUE(player.Sees("SaleCell/BuyButton"));
}

// The sale began under a clock two days fast, which has since been put right.
TEST_F(SalesTest, AClockSetBackDoesNotLengthenASale) {
    Play();
    // A negative time away sets the clock back. Taken as saved, the end of the sale would now be
    // 48 + 3 = 51 hours off.
    Restart(-2 * 24 * kHour);
    EXPECT_EQ(Running(), "sword_pickaxe_sale");
    EXPECT_NEAR(SecondsLeft(), 3 * kHour, 10);
    EXPECT_EQ(player.Text("SaleBadge/Timer").left(3), "02:");
    Pass(3 * kHour);
    EXPECT_EQ(Running(), "emeralds_pouch_sale");
}

TEST_F(SalesTest, TheLastSaleWrapsToTheFirstUnlessItIsBought) {
    Play();
    Sales().RunSale("royal_treasury_sale", -1);
    // Starting a sale by hand interrupts the one that was running. With that record cleared there
    // is nothing to resume, and the rotation alone decides what follows.
    Progress().SetLastUnfinishedSale({});
    Pass(3 * kHour);
    EXPECT_EQ(Running(), "sword_pickaxe_sale");

    Sales().RunSale("royal_treasury_sale", -1);
    Press("SaleBadge");
    Press("SaleCell/BuyButton");
    EXPECT_EQ(Emeralds(), 20000);
    EXPECT_EQ(Running(), "full_armor_sale");
}

TEST_F(SalesTest, ASuperSalePausesTheSaleAndOneTapBuysOnlyItself) {
    Play();
    // Two of the three hours are used, so one is left when the super sale cuts in. That hour must
    // still be whole at the end, although half an hour passes meanwhile.
    Pass(2 * kHour);
    Sales().RunSuperSale("emerald_chest_sale2", 2 * kHour);
    Restart(kHour / 2);
    Press("SaleBadge");
    EXPECT_EQ(player.Text("Product_emerald_chest/OldPrice"), Store().GetPrice("emerald_chest"));
    Press("SaleCell/BuyButton");

    EXPECT_EQ(Emeralds(), 3200);
    EXPECT_FALSE(player.Sees("PremiumConfirmationPopup"));
    EXPECT_FALSE(player.Sees("Product_emerald_chest/OldPrice"));
    EXPECT_EQ(Running(), "sword_pickaxe_sale");
    EXPECT_NEAR(SecondsLeft(), kHour, 10);
}

TEST_F(SalesTest, TheSecondInterstitialOffersToRemoveAdsOnlyOnce) {
    Play();
    AdwellController::OnInterstitialAdsFinished.Raise();
    EXPECT_FALSE(player.Sees("AdsSalePopup"));
    AdwellController::OnInterstitialAdsFinished.Raise();
    // `Press` waits for the popup to appear, so this also checks that the second advertisement
    // opened it.
    Press("AdsSalePopup/CloseButton");
    EXPECT_EQ(Running(), "banner_off_90");

    Pass(kHour);
    // Again two advertisements, the number that brought the offer the first time.
    AdwellController::OnInterstitialAdsFinished.Raise();
    AdwellController::OnInterstitialAdsFinished.Raise();
    EXPECT_FALSE(player.Sees("AdsSalePopup"));
}

TEST_F(SalesTest, TheDragonslayerChestIsBoughtFromTheField) {
    Play();
    WinTheChest();
    TapTheChest();
    EXPECT_TRUE(player.Sees("DragonSlayerSalePopup/Timer"));
    Press("DragonSlayerSalePopup/BuyButton");
    TakeGoods();
    EXPECT_EQ(InChest("Netherite Sword"), 1);
    EXPECT_EQ(DragonslayerSaleController::Instance()->DragonslayerChest(), nullptr);
    EXPECT_TRUE(Progress().IsSaleExpired(DragonslayerSaleController::SaleId));
    EXPECT_THAT(EventsWith(player, "dragonslayerChestBuy"), SizeIs(1));
}

TEST_F(SalesTest, AChestThatRanOutWhileAwayMovesToTheCornerAndTheRotationGoesOn) {
    Play();
    WinTheChest();
    // Longer than the chest stays on the field, so its sale is then reached through the badge.
    Restart(400);
    player.Wait(2);
    EXPECT_EQ(Running(), DragonslayerSaleController::SaleId);
    // With only five slots free, pressing the buy button must not complete the purchase.
    LeaveFreeSlots(5);
    Press("SaleBadge");
    Press("DragonSlayerSalePopup/BuyButton");
    EXPECT_FALSE(Progress().IsItemPurchased(DragonslayerSaleController::SaleId));

    // The sale ends while its popup is still open: the timer stops at zero and the rotation moves
    // on behind it.
    Pass(kHour / 2);
    EXPECT_EQ(player.Text("DragonSlayerSalePopup/Timer"), "00:00");
    EXPECT_EQ(Running(), "emeralds_pouch_sale");
    Pass(3 * kHour);
    EXPECT_EQ(Running(), "full_armor_sale");
}

} // namespace
