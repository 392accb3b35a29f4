/*
 * Checks how remote values are laid over the built-in defaults and how the price and prize tables
 * are read from them. SetRemoteConfig supplies what the local service will deliver, Fetch runs an
 * initializer until it has succeeded or failed, and the static getters and tables of
 * SkyconfInitializer are then compared. Broken values, broken tables and failed fetches must each
 * leave usable results.
 */
#include "core/remote/RemoteConfigValues.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Assets.h"
#include "services/remote/LocalRemoteConfig.h"
#include "store/catalogue/PremiumStorePreset.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

using Keys = RemoteConfigKeys;
using Remote = SkyconfInitializer;

class RemoteConfigTest : public GameTest {
protected:
    // The remote config must be set before this is called, as the fetch begins with the component
    // made here. Success and failure both end the wait, so tests of a failing fetch can use it
    // too, and PrepareData runs in either case.
    Remote& Fetch() {
        Make("import Delvewick.Core\nItem { SkyconfInitializer {} }");
        Remote& remote = *Remote::Instance();
        EXPECT_TRUE(player.WaitFor([&] { return remote.initialized || remote.fetchFailed; }, 1));
        remote.PrepareData();
        return remote;
    }
};

TEST_F(RemoteConfigTest, EveryDefaultTableCanBeRead) {
    const Remote& remote = Fetch();
    // These sizes are fixed on purpose: a table that could not be read would come out short, and a
    // default that is added or removed must be counted here as well.
    EXPECT_EQ(RemoteConfigValues::Defaults().size(), 73);
    EXPECT_EQ(remote.alternativePrices.size(), 22);
    EXPECT_EQ(remote.emeraldsPrices.size(), 31);
    EXPECT_EQ(remote.alchemyChestPrizes.size(), 22);
    EXPECT_EQ(remote.craftChestPrizes.size(), 8);
    EXPECT_EQ(remote.archeryChestPrizes.size(), 8);
    EXPECT_EQ(remote.rwChestPrizes.size(), 10);
    EXPECT_TRUE(QJsonDocument::fromJson(Remote::GetStringValue(Keys::OFFER_PARAMS).toUtf8()).isObject());
}

// A price under a name that no product has is never found, and that product falls back to its catalogue price.
TEST_F(RemoteConfigTest, EveryDefaultEmeraldPriceNamesAProduct) {
    const Remote& remote = Fetch();
    const auto& products = Assets::Load<PremiumStoreCollection>("NewPremiumStoreCollection")->objects;
    for (const QString& id : remote.emeraldsPrices.keys())
        EXPECT_NE(std::ranges::find(products, id, &PremiumStorePreset::id), products.end()) << id.toStdString();
}

TEST_F(RemoteConfigTest, RemoteValuesWinUnlessTheyMakeNoSense) {
    // Numbers and booleans may arrive as text. The long value is 2 to the power of 53 plus 1,
    // which a double cannot hold, so it must be read as a whole number. The word "soon", 1e300 and
    // null do not fit their keys, and the defaults 5, 2 and true are expected for them.
    SetRemoteConfig(R"({"energy_enabled": "True", "energy_max_value": "40", "chest_rv": "soon", "chest_rv_cap": 1e300,
                        "supersale_start": 9007199254740993, "offer_min_interval": 2.5, "consent_enabled": null})");
    Fetch();
    EXPECT_TRUE(Remote::GetBoolValue(Keys::ENERGY_ON));
    EXPECT_EQ(Remote::GetIntValue(Keys::ENERGY_MAX_VALUE), 40);
    EXPECT_EQ(Remote::GetLongValue(Keys::SUPERSALE_START), 9007199254740993);
    EXPECT_EQ(Remote::GetFloatValue(Keys::OFFER_MIN_INTERVAL), 2.5F);
    EXPECT_EQ(Remote::GetIntValue(Keys::RW_CHEST_START_LVL), 5);
    EXPECT_EQ(Remote::GetIntValue(Keys::RW_CHEST_CAP), 2);
    EXPECT_TRUE(Remote::GetBoolValue(Keys::CONSENT_ENABLED));
    // A key that has neither a remote value nor a default reads as zero.
    EXPECT_EQ(Remote::GetIntValue("unheard_of"), 0);
}

TEST_F(RemoteConfigTest, AWholeNumberBeyondTheTypeAskedForStopsAtItsNearerEnd) {
    struct Case {
        const char* key;
        qint64 remote;
        int asInt;
        quint8 asByte;
    };
    // One more than 32 bits can hold. Merely cutting it down to an int would give 0 instead of the
    // largest int, just as 300 cut down to a byte would give 44 instead of 255.
    constexpr qint64 kBeyondInt = qint64{1} << 32;
    const std::array cases{
        Case{Keys::ENERGY_MAX_VALUE, kBeyondInt, std::numeric_limits<int>::max(), 255},
        Case{Keys::RW_CHEST_CAP, -kBeyondInt, std::numeric_limits<int>::min(), 0},
        Case{Keys::BLOCKS_OFFER, 300, 300, 255},
        Case{Keys::RW_CHEST_START_LVL, -1, -1, 0},
    };
    QJsonObject config;
    for (const Case& value : cases)
        config[value.key] = value.remote;
    SetRemoteConfig(QJsonDocument(config).toJson());
    Fetch();
    for (const Case& value : cases) {
        EXPECT_EQ(Remote::GetLongValue(value.key), value.remote) << value.key;
        EXPECT_EQ(Remote::GetIntValue(value.key), value.asInt) << value.key;
        EXPECT_EQ(Remote::GetByteValue(value.key), value.asByte) << value.key;
    }
}

TEST_F(RemoteConfigTest, BadEntriesAndBadTablesCostOnlyThemselves) {
    // The first table comes as JSON inside a string and the second as a plain object; both forms
    // are accepted.
    SetRemoteConfig(R"({
        "premium_items": "{\"PrimeShop\": [{\"tnt\": \"abc\", \"sword\": \"7\"}, {\"boots\": 1}]}",
        "alternative_price": {"IAPs": [{"skin_chest": "b"}]},
        "alchemy_chest_probability": "not JSON",
        "craft_chest_probability": [1],
        "chest_rv_reward": {"RouletteGroups": [{"reward": "Exp", "amount": "x", "probability": 1}, 4,
                                               {"reward": "TNT", "amount": "2", "probability": 3}]}})");
    const Remote& remote = Fetch();

    // The price "abc" is dropped with a message in the log and "7" is read as a number. Boots
    // stand in the second object of the list and are not taken up.
    EXPECT_EQ(remote.emeraldsPrices, (QMap<QString, int>{{"sword", 7}}));
    EXPECT_TRUE(Logged("Exception while parsing emeralds price for tnt"));
    const PremiumStorePreset tnt{.id = "tnt", .PriceRU = 4.99F};
    // With its remote price dropped, tnt falls back to its own 4.99, cut down to 4.
    EXPECT_EQ(remote.GetEmeraldsPrice(&tnt), 4);
    EXPECT_TRUE(remote.UseAlternativeIAP("skin_chest"));
    EXPECT_FALSE(remote.UseAlternativeIAP("banner_off"));
    // The two unreadable tables give a weight of 0, while the archery table, which was not sent,
    // keeps its default.
    EXPECT_EQ(remote.GetAlchemyChestPrizeWeight("bone"), 0);
    EXPECT_EQ(remote.GetCraftChestPrizeWeight("string"), 0);
    EXPECT_EQ(remote.GetArcheryChestPrizeWeight("bone"), 15);
    // One group has an amount that is no number and one is not an object, so only the TNT group is
    // left.
    ASSERT_EQ(remote.GetRwChestPrizes().size(), 1);
    EXPECT_EQ(remote.GetRwChestPrizes()[0].count, 2);
}

TEST_F(RemoteConfigTest, TheDefaultsHoldWhenTheFetchFails) {
    // Ends with a Quit, so that the next case starts a new launch with its own settings.
    const auto expectDefaults = [&] {
        EXPECT_TRUE(Fetch().fetchFailed);
        EXPECT_EQ(Remote::GetIntValue(Keys::ENERGY_MAX_VALUE), 500);
        player.Quit();
    };
    // The closing brace is missing, so the fetched text cannot be parsed.
    SetRemoteConfig(R"({"energy_max_value": 4)");
    expectDefaults();
    player.Launch().remoteConfig = profile.filePath("missing.json");
    expectDefaults();
    EXPECT_EQ(EventsWith(player, R"("status":"failure")").size(), 2);

    // This config is well formed and would give 4. Reading 500 all the same shows that the
    // unavailable service alone is enough to make the fetch fail.
    SetRemoteConfig(R"({"energy_max_value": 4})");
    player.StartBare();
    LocalRemoteConfig::Instance()->readiness = RemoteConfigService::Readiness::Unavailable;
    expectDefaults();
}

TEST_F(RemoteConfigTest, TheShippedFileNamesOnlyKnownKeys) {
    QFile file(ProjectFile("data/remote/everything-on.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList keys = QJsonDocument::fromJson(file.readAll()).object().keys();
    // Needed because an empty list is a subset of anything: a file that failed to parse would
    // otherwise pass.
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_THAT(keys, testing::IsSubsetOf(RemoteConfigValues::Defaults().keys()));
}

TEST_F(RemoteConfigTest, OnlyADeveloperBuildAsksWhoItIs) {
    for (const bool developer : {false, true}) {
        // Changes the options that player keeps, so it must be set before Fetch starts the launch.
        player.Launch().developer = developer;
        const Remote& remote = Fetch();
        player.Wait(0.1);
        EXPECT_EQ(remote.Token().isEmpty(), !developer);
        EXPECT_EQ(remote.InstallationId().isEmpty(), !developer);
        player.Quit();
    }
}
