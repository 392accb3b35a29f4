/*
 * Buys from the stalls of the village market and checks that each trade gives and takes exactly
 * what it should. OpenMarket prepares a building and opens its stall, Buy presses a trade's price,
 * and the toasts, counts and log tell the outcome. Several tests change the loaded trade or prize
 * objects to force a case. The refusals matter as much as the sales: a trade that cannot be
 * completed must cost nothing.
 */
#include "VillageTest.h"
#include "core/roulette/RoulettePrizes.h"
#include "engine/Localization.h"
#include "engine/Popups.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/VillageState.h"

using testing::Contains;
using testing::ElementsAre;

class MarketTest : public VillageTest {
protected:
    // Builds every level of the site first, as the stall is pressed right after the visit.
    // Currency must be set by the test itself.
    void OpenMarket(const QString& building) {
        for (const SiteLevel& level : VillageLayout::Get().Site(building)->levels)
            level.buildingInfo->SetIsBuilt(true);
        Visit(building);
        Press(building + "/StallButton");
    }

    void Buy(const QString& trade) { Press(trade + "/CurrencyAmountInfo"); }
    static VillageTradeInfo& Trade(const QString& name) { return *Assets::Load<VillageTradeInfo>("Trades/" + name); }
};

TEST_F(MarketTest, GoodsBuyBricksAndExperienceUntilTheyRunOut) {
    Village().SetGoods(50);
    OpenMarket("Gardeners House");
    Buy("ManyBricks");
    // In order: 30 bricks, 10 experience and the 50 goods paid. That empties the store, so the
    // second trade, at 20, fails.
    EXPECT_THAT(TakeToasts(), ElementsAre("+30", "+10", "-50"));
    Buy("FewBricks");
    EXPECT_TRUE(Logged("onExchangeFailed: Not enough goods! 0 < 20"));

    player.Kill();
    Play();
    EXPECT_EQ(Village().Goods(), 0);
    EXPECT_EQ(Village().BuildingBlocks(), 30);
}

TEST_F(MarketTest, TheAmountsOfATradeAreSignedAsEveryOtherAmount) {
    // The first text is the label on the trade, the other three are the toasts of the purchase. In
    // Arabic the sign is stored after the digits.
    const std::vector<std::pair<QString, QStringList>> languages{{"en", {"+10", "+30", "+10", "-50"}},
                                                                 {"ar", {"10+", "30+", "10+", "50-"}}};
    for (const auto& [language, shown] : languages) {
        player.Quit();
        player.Launch().language = language;
        Play();
        Village().SetGoods(50);
        OpenMarket("Gardeners House");
        EXPECT_EQ(player.Text("ManyBricks/TradeExperience"), shown[0]) << language.toStdString();
        // Drops the toasts shown before the purchase, which would otherwise stand at the head of
        // the list.
        TakeToasts();
        Buy("ManyBricks");
        EXPECT_EQ(TakeToasts(), shown.mid(1)) << language.toStdString();
    }
}

TEST_F(MarketTest, ATradeThatFitsOnlyInPartGivesNothingAndCostsNothing) {
    // Fills the free cells up to two pieces short of the limit. With 3 cells of 10, for instance,
    // that would be 28 coal. The trade then fits in part, which is the case to refuse.
    const int nearlyFull = InventoryService::Instance()->FreeSpaceAmount() * Trade("Coal").resource->stackLimit - 2;
    PutInChest("coal", nearlyFull);
    Village().SetGoods(50);
    OpenMarket("Coal Burner");
    Buy("Coal");
    EXPECT_THAT(TakeToasts(), ElementsAre(Localization::Translate("Notifications.NotEnoughSpaceChest")));

    // The same refusal is tried with a price in bricks, so that neither currency is taken for
    // goods that were not given.
    Trade("Coal").currency = Currency::BuildingBlocks;
    Village().SetBuildingBlocks(50);
    Buy("Coal");
    EXPECT_EQ(Count("coal"), nearlyFull);
    EXPECT_EQ(Village().Goods(), 50);
    EXPECT_EQ(Village().BuildingBlocks(), 50);
}

TEST_F(MarketTest, ALuckyChestNeedsAFreeCell) {
    SetHighestRung(5);
    // Money for one chest more than there are free cells. With 4 cells, 250 goods and 5 presses
    // buy 4 chests, and the refused fifth leaves 50. The number of free cells must stay the same
    // until the loop has read it.
    Village().SetGoods(50 * static_cast<int>(Grid().FreeCoords().size() + 1));
    OpenMarket("Seaport");
    for (qsizetype presses = Grid().FreeCoords().size() + 1; presses > 0; --presses)
        Buy("LuckyChest");
    EXPECT_EQ(Village().Goods(), 50);
    EXPECT_THAT(TakeToasts(), Contains(Localization::Translate("Notifications.NotEnoughSpaceField")));
}

TEST_F(MarketTest, TheFindOfTheDayStaysUntilItIsBoughtAndIsReportedAsGiven) {
    // An index outside the table is left out with a line in the log, and the find offered instead
    // must survive the restart.
    VillageState::Instance()->SetMarketTradeIngredient(99);
    Village().SetGoods(500);
    OpenMarket("Seaport");
    const QString first = Trade("MonsterFind").resource->name;
    Restart();
    EXPECT_TRUE(Logged("The saved market ingredient 99 is outside a table of 9, and is left out"));
    OpenMarket("Seaport");
    EXPECT_EQ(Trade("MonsterFind").resource->name, first);

    QSet<QString> finds;
    for (int purchase = 0; purchase < 6; ++purchase) {
        // Noted before the purchase, which may put another find in its place; the event must name
        // the one that was given.
        const QString offered = Trade("MonsterFind").resource->name;
        const int owned = Count(offered);
        player.Events();
        Buy("MonsterFind");
        EXPECT_EQ(Count(offered), owned + 1);
        EXPECT_TRUE(player.Events().filter("villageItemsExchanged").value(0).contains(offered));
        finds.insert(offered);
        // A purchase can open popups over the market, and they have to go before the next trade
        // can be pressed.
        while (Popups::LastShown()->objectName() != "MarketPopup")
            Popups::LastShown()->HideAtOnce();
    }
    EXPECT_GT(finds.size(), 1);
}

TEST_F(MarketTest, TheBeaconSellsTheBestBlockForBricks) {
    SetHighestRung(8);
    Village().SetBuildingBlocks(900);
    OpenMarket("Lighthouse");
    Buy("BestBlockBargain");
    EXPECT_EQ(Count("birch"), 1);
    EXPECT_EQ(Village().BuildingBlocks(), 0);
}

TEST_F(MarketTest, TheChestOfBricksPaysOnceHoweverItsSpinEnds) {
    // Four ways to leave the spin: taking the prize, hiding the popup, being away, and restarting
    // in the middle.
    const std::function<void()> endings[] = {
        [this] {
            player.Wait(3);
            Press("GetButton");
        },
        [] { Popups::Visible("BuildingBlocksChestPopup")->HideAtOnce(); },
        [this] {
            player.Away(5);
            player.Wait(3);
        },
        [this] { Restart(); },
    };
    for (const auto& end : endings) {
        // With every prize at 7, the result does not depend on where the roulette stops.
        for (RoulettePrizePreset& prize :
             Assets::Load<RoulettePrizesCollection>("Roulettes/BuildingBlocksChest")->objects)
            prize.Count = 7;
        Village().SetGoods(80);
        Village().SetBuildingBlocks(0);
        OpenMarket("Builders House");
        Buy("BlocksChest");
        EXPECT_EQ(Village().BuildingBlocks(), 0);
        end();
        EXPECT_EQ(Village().BuildingBlocks(), 7);
        // A prize still held as unpaid would be paid again at this launch and make 14.
        Restart();
        EXPECT_EQ(Village().BuildingBlocks(), 7);
    }
}
