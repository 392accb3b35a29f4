#include "engine/SavedDocument.h"
#include "support/GameTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

struct Wallet : SavedDocument<Wallet> {
    static constexpr auto kKey = "Wallet";
    int coins = 0;
    int gems = 0;

    void Members(Record& record) {
        record("coins", coins);
        record("gems", gems);
    }
};

class PreferencesTest : public GameTest {
protected:
    // Leaves 5 coins in the last good copy and 9 in the store.
    void PlayTwice() {
        player.StartBare();
        Earn(5);
        player.Quit();
        player.StartBare();
        Earn(4);
        Preferences::Current().SetInt("Music", 0);
        player.Frame();
        player.Kill();
    }

    static void Earn(int coins) {
        Wallet::Instance()->coins += coins;
        Wallet::Instance()->Save();
    }

    void Overwrite(const QString& name, const QByteArray& content) {
        QFile file(profile.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray SetAside(const QString& name) {
        QFile file(profile.filePath("set-aside/" + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "nothing";
    }

    static std::optional<SaveTrouble> Trouble() { return Preferences::Current().TakeTrouble(); }
};

TEST_F(PreferencesTest, AFramesWritesLandTogetherOrNotAtAll) {
    PlayTwice();
    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 9);
    Earn(1);
    Preferences::Current().SetInt("Music", 1);
    player.Kill();

    EXPECT_EQ(player.Get("Wallet"), R"({"coins":9,"gems":0})");
    EXPECT_EQ(player.Get("Music"), "0");
}

TEST_F(PreferencesTest, AnUnreadableDocumentIsSetAsideAndOnlyItGoesBack) {
    PlayTwice();
    int number = 0;
    for (const char* broken : {R"({"coins":9,"ge)", "[1]", "", R"({"gems":3,"coins":"many"})"}) {
        player.Set("Wallet", broken);
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, 5) << broken;
        EXPECT_EQ(Wallet::Instance()->gems, 0);
        EXPECT_EQ(Preferences::Current().GetInt("Music", 1), 0);
        EXPECT_EQ(Trouble(), SaveTrouble::Restored);
        EXPECT_EQ(SetAside(Format("{0}-Wallet.json", ++number)), broken);
        player.Quit();
    }
}

TEST_F(PreferencesTest, ADocumentThatNobodyHasReadDoesNotReplaceItsLastGoodCopy) {
    PlayTwice();
    player.Set("Wallet", R"({"coins":"many"})");
    player.StartBare();
    player.Quit();
    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameGoesOnFromTheLastPause) {
    PlayTwice();
    int number = 0;
    for (const QByteArray& damage : {QByteArray(5000, 'x'), QByteArray("")}) {
        Overwrite("preferences.sqlite", damage);
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, 5);
        EXPECT_EQ(Trouble(), SaveTrouble::Restored);
        EXPECT_EQ(SetAside(Format("{0}-preferences.sqlite", ++number)), damage);
        player.Kill();
        EXPECT_EQ(player.Get("Wallet"), R"({"coins":5,"gems":0})");
    }
}

TEST_F(PreferencesTest, WithoutALastGoodCopyThePlayerIsToldOfTheLoss) {
    Overwrite("preferences.sqlite", QByteArray(5000, 'x'));
    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 0);
    EXPECT_EQ(Trouble(), SaveTrouble::Lost);
}

TEST_F(PreferencesTest, AFailedWriteIsToldOnceAndRetried) {
    PlayTwice();
    player.StartBare();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(Preferences::FileIn(profile.path()));
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE"));

        Earn(1);
        player.Wait(1);
        EXPECT_EQ(Trouble(), SaveTrouble::WriteFailed);
        EXPECT_TRUE(Logged("could not be saved"));
        player.Wait(10);
        EXPECT_FALSE(Preferences::Current().Persist());
        EXPECT_EQ(Trouble(), std::nullopt);
    }
    QSqlDatabase::removeDatabase("other");
    player.Wait(3);
    player.Kill();
    EXPECT_EQ(player.Get("Wallet"), R"({"coins":10,"gems":0})");
}

TEST_F(PreferencesTest, ASecondLaunchOnTheProfileIsRefused) {
    player.StartBare();
    EXPECT_THAT([&] { Preferences second(profile.path()); },
                testing::ThrowsMessage<ProfileError>(testing::HasSubstr("already running")));
}

} // namespace
