/*
 * Checks products, reels, sales and offers against one another and against the configured prices,
 * mostly by following an id from one list into the next. The StoreData tests start the game first,
 * since they need its configuration; the last two use ContentTest directly and look at loaded
 * objects alone. Products are compared by address as well as by content, so the product list has
 * to stay in place while a test runs.
 */
#include "ContentTest.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/roulette/RoulettePrizes.h"
#include "items/chest/InventoryService.h"
#include "store/offers/scheduler/OfferPreset.h"
#include "store/sales/SalePreset.h"

#include <QJsonDocument>
#include <QJsonObject>

// What the store's rules take for granted. A slip here gives a product away, or takes payment for nothing.

namespace {

// Prices and prize weights come from the remote configuration's defaults, so the game has to be running.
class StoreData : public ContentTest {
protected:
    // Consent is set before the start, and the wait for the main screen keeps the test body from
    // running during start-up.
    void SetUp() override {
        player.Set("consent", "1");
        player.Start();
        player.Until("MainScreen");
    }
    static const SkyconfInitializer& Remote() { return *SkyconfInitializer::Instance(); }
};

TEST_F(StoreData, EveryProductHasAPriceAndCanBeDelivered) {
    QFile file(":/data/StorePrices.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject prices = QJsonDocument::fromJson(file.readAll()).object();
    // One purchase of the biggest pack has to cover any price in emeralds. If that pack held 1000,
    // a price of 1000 would pass and 1001 would fail.
    const int largestPack = std::ranges::max(Products(), {}, &PremiumStorePreset::emeralds).emeralds;

    for (const PremiumStorePreset& product : Products()) {
        SCOPED_TRACE(product.id);
        // Comparing addresses exposes a duplicate id: a lookup gives one product, so the other one
        // with that id fails.
        EXPECT_EQ(Product(product.id), &product);
        if (product.IsPaidInEmeralds()) {
            EXPECT_THAT(product.EmeraldsCost(), testing::AllOf(testing::Gt(0), testing::Le(largestPack)));
        } else {
            // A missing entry reads as 0 and fails too, so both the regular and the alternative id
            // need a price in the file.
            EXPECT_GT(prices[product.id]["price"].toDouble(), 0);
            EXPECT_GT(prices[product.alternativeId]["price"].toDouble(), 0);
        }
        EXPECT_EQ(product.emeralds > 0, product.IsEmeraldPack());
        EXPECT_FALSE(product.IsEmeraldPack() && product.IsPaidInEmeralds());
        if (product.IsVariant()) {
            const PremiumStorePreset* regular = Product(product.initial_id);
            // The address comparison demands that the regular product stands earlier in the list
            // than its variant.
            EXPECT_TRUE(regular && regular < &product && regular->buyOptions == product.buyOptions);
            EXPECT_LE(product.ItemCount(), InventoryService::Instance()->Size());
        }
        for (const PremiumStorePresetItem& content : product.Items) {
            // The assertion ends the test on a missing item, because the lines below dereference
            // it. Building Blocks alone may exceed the stack limit, and they may appear only in
            // products whose id begins with building_blocks.
            ASSERT_NE(content.Item, nullptr);
            const bool bricks = content.Item == Named("Building Blocks");
            EXPECT_EQ(bricks, product.id.startsWith("building_blocks"));
            EXPECT_TRUE(bricks || content.Count <= content.Item->stackLimit);
        }
    }
}

TEST_F(StoreData, TheProductsThatTheRulesGrantByNameArePaidTheRightWay) {
    for (const char* id :
         {"tnt", "energy_refill", "building_blocks", "building_blocks_offer", "furnace", "brewing_stand",
          "alchemy_chest", "craftsman_chest", "archery_chest", "gc_island", "tre_island"}) {
        ASSERT_NE(Product(id), nullptr) << id;
        EXPECT_TRUE(Product(id)->IsPaidInEmeralds()) << id;
        // No other product may name one of these as its regular product, so they have no variants.
        EXPECT_EQ(Find(Products(), &PremiumStorePreset::initial_id, id), nullptr) << id;
    }
    for (const char* id : {"tnt", "building_blocks", "building_blocks_offer"})
        EXPECT_FALSE(Product(id)->Items.isEmpty()) << id;
    for (const char* id : {"mystery_chest", "skin_chest", "banner_off", "dragonslayer_chest"})
        EXPECT_TRUE(Product(id) && !Product(id)->IsPaidInEmeralds()) << id;
    for (const char* id : {"energy_refill", "building_blocks_offer"})
        EXPECT_FALSE(Remote().emeraldsPrices.contains(id)) << id << " has its price set by the rules";
}

TEST_F(StoreData, EveryReelHasThePrizesThatItsWeightsName) {
    QStringList rewarded;
    for (const RwChestPrize& prize : Remote().GetRwChestPrizes())
        rewarded.append(prize.id);
    // An id may occur several times among the rewarded prizes, but the comparison below counts
    // elements, so repeats have to go. A reel that lists one prize twice fails for the same
    // reason.
    rewarded.removeDuplicates();
    const QMap<QString, QStringList> weighted{{"AlchemyChest", Remote().alchemyChestPrizes.keys()},
                                              {"CraftsmanChest", Remote().craftChestPrizes.keys()},
                                              {"ArcheryChest", Remote().archeryChestPrizes.keys()},
                                              {"RewardedChest", rewarded}};
    for (const auto& [reel, ids] : weighted.asKeyValueRange()) {
        QStringList prizes;
        for (const RoulettePrizePreset& prize : Objects<RoulettePrizesCollection>("Roulettes/" + reel)) {
            prizes.append(prize.Id);
            EXPECT_NE(prize.ItemSo, nullptr) << prize.Id;
        }
        EXPECT_THAT(prizes, testing::UnorderedElementsAreArray(ids)) << reel;
    }
}

TEST_F(ContentTest, ABigProductsIndexIsItsPlaceOnItsPage) {
    QMap<ShopTab, int> places;
    for (const PremiumStorePreset& product : Products()) {
        // The place counts the products seen before on the same tab, whatever their size: a big
        // product after two small ones needs index 2. Outside the STANDARD tab a big variant fails
        // at any index.
        const int place = places[product.tab]++;
        const bool big = product.premiumStoreStampformSize == PremiumStoreStampformSize::Big;
        EXPECT_TRUE(product.tab == ShopTab::STANDARD || !big || (product.index == place && !product.IsVariant()))
            << product.id;
    }
}

TEST_F(ContentTest, SalesAndSuperSalesNameTheirVariants) {
    const std::vector<SalePreset>& sales = Objects<SaleCollection>("SaleCollection");
    ASSERT_GE(sales.size(), 3);
    EXPECT_TRUE(sales[0].InRotation && sales[2].InRotation) << "These two run whatever their flag says";
    int index = 0;
    for (const SalePreset& sale : sales) {
        EXPECT_EQ(sale.Index, index++) << sale.Id;
        EXPECT_TRUE(Product(sale.Id) && Product(sale.Id)->sale) << sale.Id;
    }
    for (const char* id : {"banner_off_90", "dragonslayer_chest_sale"}) {
        const SalePreset* sale = Find(sales, &SalePreset::Id, id);
        EXPECT_TRUE(sale && !sale->InRotation) << id;
    }

    const std::vector<SuperSalePreset>& superSales = Objects<SuperSaleCollection>("SuperSaleCollection");
    const std::vector<OfferPreset>& offers = Objects<OffersCollection>("OffersCollection");
    // Equal counts together with the lookup by id below tie the two lists together: an extra offer
    // of this type is noticed as well as a missing one.
    EXPECT_EQ(std::ranges::count(offers, OfferType::Supersale, &OfferPreset::type), superSales.size());
    for (const SuperSalePreset& sale : superSales) {
        const PremiumStorePreset* variant = Product(sale.Id);
        EXPECT_TRUE(variant && variant->superSale && variant->initial_id == sale.InitialId) << sale.Id;
        EXPECT_NE(Find(offers, &OfferPreset::id, sale.Id), nullptr) << sale.Id;
    }
}

} // namespace
