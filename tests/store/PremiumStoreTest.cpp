/*
 * Buys products in the premium store and checks that the price leaves the purse and the goods
 * arrive together. Purchases start either from a product's button on its page or from a request to
 * the store by id, and those paid in emeralds pass through a confirmation, with a top-up before it
 * if the purse is short. The tests follow this path to its end, break it off by declining or
 * killing the game, or block it with a full chest. The rest covers page layout, scrolling, and the
 * helpers for price text and discounts.
 */
#include "StoreTest.h"
#include "field/energy/EnergyState.h"
#include "quests/tasks/QuestController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/NewIAPInitializer.h"
#include "store/offers/OffersState.h"
#include "store/sales/SaleController.h"
#include "ui/Toasts.h"

using testing::HasSubstr;
using testing::SizeIs;

namespace {

class PremiumStoreTest : public StoreTest {
protected:
    // Lists the products of a page in the order shown. A line holds one or two of them, so the
    // second may be null.
    static QStringList OnPage(ShopTab tab) {
        QStringList ids;
        for (const PageLayout::Line& line : PageLayout::Of(tab)) {
            ids.append(line.first->id);
            if (line.second)
                ids.append(line.second->id);
        }
        return ids;
    }

    // Buys one product with an empty chest and a fixed purse, so that earlier purchases neither
    // take up room nor blur the counts.
    void BuyAndCheck(const QString& id) {
        SCOPED_TRACE(id.toStdString());
        constexpr int kPurse = 5000;
        Game().Chest().RemoveAll();
        SetEmeralds(kPurse);
        const int bricks = Bricks();
        const PremiumStorePreset& sale = *SaleController::Instance()->CurrentStoreItem();
        // The product on sale goes by its ordinary id on the page but has a preset of its own.
        // Price and contents must come from that one, or the sums below would not match.
        const PremiumStorePreset& product = sale.initial_id == id ? sale : Product(id);

        Press("Product_" + id + "/BuyButton");
        if (product.IsPaidInEmeralds())
            Confirm();
        TakeGoods();

        // A product paid in emeralds lowers the purse by its cost, so one at 1000 leaves 4000. Any
        // other adds the emeralds that it holds.
        EXPECT_EQ(Emeralds(), kPurse + (product.IsPaidInEmeralds() ? -product.EmeraldsCost() : product.emeralds));
        // Building blocks are counted with the bricks and not as items in the chest.
        for (const PremiumStorePresetItem& entry : product.Items)
            EXPECT_EQ(id == "building_blocks" ? Bricks() - bricks : InChest(entry.Item->name), entry.Count);
    }
};

TEST_F(PremiumStoreTest, EveryProductOnThePagesGivesWhatItHolds) {
    Play();
    Press("EmeraldsShopButton");
    // Any request takes this one off its page, so it goes first.
    BuyAndCheck("banner_off");
    EXPECT_TRUE(Progress().IsItemPurchased("banner_off"));

    int bought = 0;
    for (const auto& [tab, button] : {std::pair(ShopTab::EMERALDS, "EmeraldsTab"),
                                      {ShopTab::EQIPMENT, "EquipmentTab"},
                                      {ShopTab::RESOURCES, "MaterialsTab"}}) {
        Press(button);
        for (const QString& id : OnPage(tab)) {
            BuyAndCheck(id);
            ++bought;
        }
    }
    // The loop checks what the pages list, so a product missing from its page would go unnoticed
    // without this count.
    EXPECT_EQ(bought, 28);
    EXPECT_TRUE(OffersState::Instance()->FurnaceObtained());
    EXPECT_TRUE(QuestController::Instance()->questsById["OvenButton"]->IsFinished());
    EXPECT_TRUE(Progress().IsButtonUnlocked("BrewingStandButton"));
    EXPECT_FALSE(player.Sees("Product_furnace"));
}

TEST_F(PremiumStoreTest, ATopUpLeadsBackToTheDiscountedPurchase) {
    Play();
    SetEmeralds(0);
    // The sword costs 500, and half off makes 250. The empty purse leads to a top-up of 500, after
    // which the purchase must still know its discount, and 250 emeralds remain.
    Store().OnEmeraldsPremiumPurchase("sword", 0.5F);
    Press("PremiumAdditionalEmeraldsPopup/BuyButton");
    EXPECT_EQ(Emeralds(), 500);
    TakeGoods();
    EXPECT_THAT(player.Text("PremiumConfirmationPopup/Description").toStdString(), HasSubstr("250"));
    Confirm();
    EXPECT_EQ(Emeralds(), 250);
    EXPECT_EQ(InChest("Enchanted Sword"), 1);
}

TEST_F(PremiumStoreTest, ADeclinedPurchaseLeavesNothingPending) {
    Play();
    SetEmeralds(1000);
    Store().OnEmeraldsPremiumPurchase("sword", 0.5F);
    Press("PremiumConfirmationPopup/CloseButton");
    // Asks for the pending purchase to go through. After the refusal there must be none, so the
    // purse stays at 1000.
    Store().ProcessEmeraldsPurchase();
    EXPECT_EQ(Emeralds(), 1000);

    Store().OnEmeraldsPremiumPurchase("sword", 0);
    Confirm();
    EXPECT_EQ(Emeralds(), 500);
}

TEST_F(PremiumStoreTest, AFullChestRefusesItemsButNotBricks) {
    Play();
    SetEmeralds(2000);
    // Bricks need no slot and can still be bought. The diamond needs one, and is refused before a
    // confirmation appears.
    LeaveFreeSlots(0);
    Press("BricksShopButton");
    Press("Product_building_blocks/BuyButton");
    Confirm();
    TakeGoods();
    EXPECT_EQ(Emeralds(), 1000);

    Press("Product_diamond/BuyButton");
    EXPECT_FALSE(player.Sees("PremiumConfirmationPopup"));
    EXPECT_TRUE(player.Sees("NotificationPopup"));
}

TEST_F(PremiumStoreTest, PaymentAndGoodsSurviveACrashTogether) {
    Play();
    SetEmeralds(600);
    Store().OnEmeraldsPremiumPurchase("sword", 0);
    Confirm();
    // The kill comes before the goods are taken from their popup. Price and sword must already be
    // saved as one: neither may survive without the other.
    player.Kill();
    Play();
    EXPECT_EQ(Emeralds(), 100);
    EXPECT_EQ(InChest("Enchanted Sword"), 1);
}

TEST_F(PremiumStoreTest, RequestsGoByEitherIdAndIgnoreUnknownOnes) {
    Play();
    Store().OnPremiumPurchase("no_such_product");
    EXPECT_FALSE(Progress().ValuablePurchase());

    Store().OnPremiumPurchase(IAPProductId::energy_main_subscription_b);
    EXPECT_TRUE(EnergyState::Instance()->Subscribed());
    EXPECT_THAT(EventsWith(player, "Add_Energy"), SizeIs(1));
}

TEST_F(PremiumStoreTest, TheSpentAdsCellDoesNotPushAProductOffItsPage) {
    Play();
    // With the ads cell first, the treasury's place depends on it.
    const auto& presets = PremiumShopUtils::Instance()->GetAllPresets();
    PremiumStorePreset& ads = **std::ranges::find(presets, "banner_off", &PremiumStorePreset::id);
    PremiumStorePreset& treasury = **std::ranges::find(presets, "royal_treasury", &PremiumStorePreset::id);
    // Exchanges the contents of the two presets in the shared collection, index included. The
    // second swap gives each position its own index back, so the two products have traded places.
    // From here on the name ads refers to the treasury, and the other way round.
    std::swap(ads, treasury);
    std::swap(ads.index, treasury.index);

    Progress().SetValuablePurchase(true);
    EXPECT_EQ(OnPage(ShopTab::EMERALDS).first(), "royal_treasury");
    EXPECT_FALSE(OnPage(ShopTab::EMERALDS).contains("banner_off"));
}

TEST_F(PremiumStoreTest, ScrollingToTheLastOrAMissingCellEnds) {
    PlayWith(R"({"emerald_background_color": 3})");
    SetEmeralds(2000);
    Store().OpenItem("netherite_boots", true, true);
    // The boots sit in the last cell, where the page cannot scroll any further, and the chest
    // opened below has no cell to scroll to. Neither may leave the store scrolling for good.
    EXPECT_TRUE(Store().ScrollingInProgress());
    Press("PremiumConfirmationPopup/CloseButton");
    Press("PremiumStorePopupNew/CloseButton");

    Store().OpenItem("alchemy_chest", true, true);
    player.Wait(1);
    Press("PremiumStorePopupNew/CloseButton");
    EXPECT_FALSE(Popups::AnyVisible());
}

TEST_F(PremiumStoreTest, AnIslandIsBoughtFromItsOwnPopup) {
    PlayWith(R"({"premium_strctr": true})");
    SetEmeralds(1500);
    Popup* offer = Popups::Get("IslandOfferPopup");
    // The popup has to know its island before it is shown.
    offer->setProperty("island", "gc_island");
    offer->Show();
    Press("IslandOfferPopup/BuyButton");
    Confirm();
    // The new land has the screen to itself, floats and all, until the player goes on.
    player.Until("IslandPurchasedPopup/ContinueButton");
    EXPECT_TRUE(Toasts::Instance()->Paused());
    Press("IslandPurchasedPopup/ContinueButton");
    EXPECT_FALSE(Toasts::Instance()->Paused());
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_TRUE(Progress().IsItemPurchased("gc_island"));
    // The saved state keeps the price that was paid.
    EXPECT_THAT(player.Get("FeaturesState")->toStdString(), HasSubstr(R"("gcPrice":1500)"));
}

// The zeros go only where they are the decimals: cutting ",00" out of 1,000.00 would leave 10.00,
// and out of 1,009.00 it would leave 19.00.
TEST(StorePricesTest, OnlyDecimalsThatAreAllZeroAreDropped) {
    for (const auto& [text, shown] :
         {std::pair("149,00 ₽", "149 ₽"), {"0,99 €", "0,99 €"}, {"1,000.00", "1,000.00"}, {"1,009.00", "1,009.00"}})
        EXPECT_EQ(NewIAPInitializer::TrimPrice(text), shown);
}

TEST(StorePricesTest, DiscountsAreExactWholePercents) {
    // In floating point, 1 - 0.9 comes out just under 0.1, and cutting off the fraction would give
    // 9 instead of 10.
    EXPECT_EQ(PremiumShopUtils::GetDiscount(1, 0.9), 10);
    // The difference counts without its sign, so a rise from 100 to 125 also gives 25. A first
    // price of 0 gives 0, as there is nothing to divide by.
    EXPECT_EQ(PremiumShopUtils::GetDiscount(100, 125), 25);
    EXPECT_EQ(PremiumShopUtils::GetDiscount(0, 5), 0);
}

} // namespace
