#include "engine/SavedDocument.h"
#include "support/GameTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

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

    QByteArray Contents(const QString& name) {
        QFile file(profile.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "nothing";
    }

    QByteArray SetAside(const QString& name) { return Contents("set-aside/" + name); }

    // The spare copy, as the game would read it.
    QVariantMap Spare() { return QJsonDocument::fromJson(Contents("preferences.last-good.json")).toVariant().toMap(); }

    // What a file of the profile stores under a key.
    QString StoredIn(const QString& name, const QString& key) {
        QVariantMap stored;
        PreferencesFile(profile.filePath(name)).Read(stored);
        return stored.value(key, "nothing").toString();
    }

    static std::optional<SaveTrouble> Trouble() { return Preferences::Current().TakeTrouble(); }

    // A kill just after a frame's writes: they are in the file's journal, which a launch that ends would have taken
    // into the file. Returns that journal.
    QByteArray KillWithPlayInTheJournal(int coins) {
        player.StartBare();
        Earn(coins);
        player.Frame();
        const QString file = Preferences::FileIn(profile.path());
        QDir().mkpath(profile.filePath("at the kill"));
        for (const QString& suffix : kJournalSuffixes)
            QFile::copy(file + suffix, profile.filePath("at the kill/preferences.sqlite" + suffix));
        player.Kill();
        for (const QString& suffix : kJournalSuffixes) {
            QFile::remove(file + suffix);
            QFile::rename(profile.filePath("at the kill/preferences.sqlite" + suffix), file + suffix);
        }
        QDir(profile.filePath("at the kill")).removeRecursively();
        return Contents("preferences.sqlite-wal");
    }

    // What a file with this journal beside it stores under a key, read as SQLite reads it, from a copy of the two.
    static QString StoredInPair(const QByteArray& file, const QByteArray& journal, const QString& key) {
        const QTemporaryDir pair;
        const QString path = QDir(pair.path()).filePath("pair.sqlite");
        for (const auto& [suffix, content] : {std::pair{"", file}, std::pair{"-wal", journal}}) {
            QFile out(path + suffix);
            out.open(QIODevice::WriteOnly);
            out.write(content);
        }
        QString stored = "nothing";
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "pair");
            database.setDatabaseName(path);
            if (database.open()) {
                QSqlQuery query(database);
                query.prepare("SELECT value FROM preferences WHERE key = ?");
                query.addBindValue(key);
                if (query.exec() && query.next())
                    stored = query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase("pair");
        return stored;
    }

    // The number that the last launch set the file aside under.
    int NewestSetAsideFile() {
        int newest = 0;
        for (const QString& name : QDir(profile.filePath("set-aside")).entryList({"*-preferences.sqlite"}))
            newest = std::max(newest, name.section('-', 0, 0).toInt());
        return newest;
    }

    static inline const QStringList kJournalSuffixes{"", "-wal", "-shm"};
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

TEST_F(PreferencesTest, AnUnreadableDocumentBringsTheWholeGameBackFromTheLastPause) {
    PlayTwice();
    int number = 0;
    for (const char* broken : {R"({"coins":9,"ge)", "[1]", "", R"({"gems":3,"coins":"many"})"}) {
        player.Set("Wallet", broken);
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, 5) << broken;
        EXPECT_EQ(Wallet::Instance()->gems, 0);
        // Set with the 9 coins, the music goes back with them.
        EXPECT_EQ(Preferences::Current().GetInt("Music", 1), 1);
        EXPECT_EQ(Trouble(), SaveTrouble::Restored);
        EXPECT_EQ(StoredIn(Format("set-aside/{0}-preferences.sqlite", ++number), "Wallet"), broken);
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

// Whatever is left of the file is set aside, and the game that a new one begins does not overwrite the spare copy.
TEST_F(PreferencesTest, ADamagedEmptiedOrMissingFileComesBackFromTheLastPause) {
    PlayTwice();
    const QString file = Preferences::FileIn(profile.path());
    const std::vector<std::pair<const char*, std::function<void()>>> harms{
        {"garbage", [&] { Overwrite("preferences.sqlite", QByteArray(5000, 'x')); }},
        {"cut to nothing", [&] { Overwrite("preferences.sqlite", ""); }},
        {"an empty database", [&] { ASSERT_TRUE(QFile::remove(file) && PreferencesFile(file).Write({}, true)); }},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(file)); }},
        {"removed, its journal left behind", [&] {
             // A kill leaves the journal, which a launch that ends would have taken into the file.
             player.StartBare();
             Preferences::Current().SetString("Probe", "after the pause");
             player.Frame();
             ASSERT_TRUE(QFile::copy(file + "-wal", profile.filePath("journal")));
             player.Kill();
             ASSERT_TRUE(QFile::remove(file) && QFile::rename(profile.filePath("journal"), file + "-wal"));
         }}};
    int coins = 5;
    for (const auto& [name, harm] : harms) {
        harm();
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, coins) << name;
        EXPECT_EQ(Trouble(), SaveTrouble::Restored);
        EXPECT_FALSE(Preferences::Current().HasKey("Probe"));
        player.Quit();
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, coins) << name;
        Earn(1);
        player.Quit();
        EXPECT_EQ(Spare().value("Wallet"), Format(R"({"coins":{0},"gems":0})", ++coins)) << name;
    }
    EXPECT_EQ(SetAside("1-preferences.sqlite"), QByteArray(5000, 'x'));
    EXPECT_EQ(SetAside("2-preferences.sqlite"), "");
    EXPECT_TRUE(QFile::exists(profile.filePath("set-aside/3-preferences.sqlite")));
    EXPECT_FALSE(QFile::exists(profile.filePath("set-aside/4-preferences.sqlite")));
    EXPECT_TRUE(QFile::exists(profile.filePath("set-aside/4-preferences.sqlite-wal")));
    EXPECT_FALSE(QFile::exists(profile.filePath("set-aside/4-preferences.sqlite")));
}

// After a kill, the latest play is in the file's journal. Whatever is set aside goes with its own journal, under a
// number that nothing else set aside has, and the two still hold that play.
TEST_F(PreferencesTest, ASetAsideFileTakesItsOwnJournalWithIt) {
    player.StartBare();
    // Long enough to need pages of its own, which the play after the pause does not write again.
    Preferences::Current().SetString("Ballast", QString(40000, 'b'));
    Earn(5);
    player.Quit();

    // An earlier incident leaves a journal without its file.
    const QByteArray earlier = KillWithPlayInTheJournal(1000);
    ASSERT_TRUE(QFile::remove(Preferences::FileIn(profile.path())));
    player.StartBare();
    ASSERT_EQ(Wallet::Instance()->coins, 5);
    player.Quit();
    EXPECT_EQ(SetAside("1-preferences.sqlite-wal"), earlier);

    const std::vector<std::pair<const char*, std::function<void()>>> harms{
        {"damaged",
         [&] {
             // A broken link in the chain of pages that holds the ballast.
             QByteArray file = Contents("preferences.sqlite");
             const qsizetype page = file.indexOf(QByteArray(4092, 'b')) / 4096 * 4096;
             ASSERT_GT(page, 0);
             file.replace(page, 4, "\xff\xff\xff\xff");
             Overwrite("preferences.sqlite", file);
         }},
        {"emptied", [&] { Overwrite("preferences.sqlite", ""); }}};
    int coins = 5;
    for (const auto& [name, harm] : harms) {
        SCOPED_TRACE(name);
        coins += 20;
        const QByteArray journal = KillWithPlayInTheJournal(20);
        const QByteArray before = Contents("preferences.sqlite");
        ASSERT_EQ(StoredInPair(before, journal, "Wallet"), Format(R"({"coins":{0},"gems":0})", coins));
        ASSERT_TRUE(QFile::exists(Preferences::FileIn(profile.path()) + "-shm"));
        harm();
        const QByteArray harmed = Contents("preferences.sqlite");

        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, 5);
        const int number = NewestSetAsideFile();
        ASSERT_GT(number, 1);
        const QString aside = Format("{0}-preferences.sqlite", number);
        EXPECT_EQ(SetAside(aside), harmed);
        EXPECT_EQ(SetAside(aside + "-wal"), journal);
        EXPECT_TRUE(QFile::exists(profile.filePath("set-aside/" + aside + "-shm")));
        // SQLite cannot read a journal beside a file of nothing; with what was there before the file was cut, it can.
        EXPECT_EQ(StoredInPair(harmed.isEmpty() ? before : harmed, SetAside(aside + "-wal"), "Wallet"),
                  Format(R"({"coins":{0},"gems":0})", coins));
        player.Quit();
        coins = 5;
    }
    EXPECT_EQ(SetAside("1-preferences.sqlite-wal"), earlier);
    EXPECT_FALSE(QFile::exists(profile.filePath("set-aside/1-preferences.sqlite")));
}

TEST_F(PreferencesTest, WithoutALastGoodCopyThePlayerIsToldOfTheLoss) {
    Overwrite("preferences.sqlite", QByteArray(5000, 'x'));
    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 0);
    EXPECT_EQ(Trouble(), SaveTrouble::Lost);
    player.Quit();
}

// The journal left beside a file that is gone or holds nothing is what remains of a game that was played, and a new
// field in its place is a loss all the same.
TEST_F(PreferencesTest, AJournalLeftWithoutItsFileOrItsSpareCopyIsToldAsALoss) {
    const std::vector<std::pair<const char*, std::function<void()>>> harms{
        {"removed", [&] { QFile::remove(Preferences::FileIn(profile.path())); }},
        {"cut to nothing", [&] { Overwrite("preferences.sqlite", ""); }}};
    for (const auto& [name, harm] : harms) {
        SCOPED_TRACE(name);
        PlayTwice();
        const QByteArray journal = KillWithPlayInTheJournal(3);
        ASSERT_FALSE(journal.isEmpty());
        ASSERT_TRUE(QFile::remove(profile.filePath("preferences.last-good.json")));
        harm();
        player.StartBare();
        EXPECT_EQ(Wallet::Instance()->coins, 0);
        EXPECT_EQ(Trouble(), SaveTrouble::Lost);
        const QStringList journals = QDir(profile.filePath("set-aside")).entryList({"*-preferences.sqlite-wal"});
        EXPECT_TRUE(std::ranges::any_of(journals, [&](const QString& aside) { return SetAside(aside) == journal; }));
        player.Quit();
    }
}

// With the file sound, nothing is lost and nobody is told; with it damaged too, the game is lost, and says so.
TEST_F(PreferencesTest, ASpareCopyThatCannotBeReadIsSetAsideBeforeAnythingIsWritten) {
    PlayTwice();
    const QByteArray spare = Contents("preferences.last-good.json");
    const QByteArray refused = QJsonDocument(QJsonObject{{"Wallet", R"({"coins":"many"})"}}).toJson();
    int number = 0;
    for (const bool damagedFile : {false, true}) {
        for (const QByteArray& damage : {spare.left(spare.size() / 2), QByteArray("\x01garbage"), QByteArray("[1]"),
                                         QByteArray(R"("text")"), refused}) {
            player.Set("Wallet", R"({"coins":9,"gems":0})");
            Overwrite("preferences.last-good.json", damage);
            if (damagedFile)
                Overwrite("preferences.sqlite", QByteArray(5000, 'x'));
            player.StartBare();
            EXPECT_EQ(Trouble(), damagedFile ? std::optional(SaveTrouble::Lost) : std::nullopt) << damage.data();
            EXPECT_EQ(Wallet::Instance()->coins, damagedFile ? 0 : 9) << damage.data();
            EXPECT_EQ(SetAside(Format("{0}-preferences.last-good.json", ++number)), damage);
            Earn(1);
            player.Quit();
            EXPECT_EQ(Spare().value("Wallet"), damagedFile ? R"({"coins":1,"gems":0})" : R"({"coins":10,"gems":0})");
        }
    }
}

TEST_F(PreferencesTest, TheSpareCopyOfAnotherGameIsSetAsideAndNotOverwritten) {
    PlayTwice();
    const QTemporaryDir other;
    player.Launch().profile = other.path();
    player.StartBare();
    Earn(7);
    player.Quit();
    player.Launch().profile = profile.path();
    for (const QString& name : {"preferences.sqlite", "preferences.sqlite-wal", "preferences.sqlite-shm"}) {
        QFile::remove(profile.filePath(name));
        QFile::copy(QDir(other.path()).filePath(name), profile.filePath(name));
    }

    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 7);
    EXPECT_EQ(Trouble(), std::nullopt);
    player.Quit();
    EXPECT_EQ(Spare().value("Wallet"), R"({"coins":7,"gems":0})");
    EXPECT_THAT(SetAside("1-preferences.last-good.json").toStdString(), testing::HasSubstr(R"({\"coins\":5)"));
}

// A launch may end before the player has read of a restore or a loss. It is told at each launch until the player has
// dismissed it; nothing else is told again.
TEST_F(PreferencesTest, ARestoreOrALossIsToldUntilThePlayerHasDismissedIt) {
    PlayTwice();
    const QByteArray spare = Contents("preferences.last-good.json");
    const std::vector<std::tuple<const char*, std::function<void()>, SaveTrouble>> harms{
        {"restored", [&] { player.Set("Wallet", R"({"coins":"many"})"); }, SaveTrouble::Restored},
        {"lost",
         [&] {
             player.Set("Wallet", R"({"coins":"many"})");
             Overwrite("preferences.last-good.json", "[1]");
         },
         SaveTrouble::Lost}};
    for (const auto& [name, harm, trouble] : harms) {
        SCOPED_TRACE(name);
        Overwrite("preferences.last-good.json", spare);
        harm();
        player.StartBare();
        player.Frame();
        player.Kill();
        for (int launch = 0; launch < 2; ++launch) {
            player.StartBare();
            EXPECT_EQ(Trouble(), trouble);
            EXPECT_EQ(Trouble(), std::nullopt);
            player.Kill();
        }
        player.StartBare();
        Trouble();
        Preferences::Current().Dismiss(trouble);
        player.Frame();
        player.Kill();
        player.StartBare();
        EXPECT_EQ(Trouble(), std::nullopt);
        player.Quit();
    }
}

// A first launch that ends as it makes the file leaves a database with nothing in it and its journal beside it: the
// next launch is a new game, and nothing of it is set aside or told as lost.
TEST_F(PreferencesTest, AFirstLaunchEndedAsItMakesTheFileIsANewGameAgain) {
    const QString file = Preferences::FileIn(profile.path());
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "first");
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec("PRAGMA journal_mode=WAL") && query.exec("CREATE TABLE preferences (key, value)"));
        // The three as the end of the launch leaves them: closing would take the journal into the file.
        QDir().mkpath(profile.filePath("at the end"));
        for (const QString& suffix : kJournalSuffixes)
            ASSERT_TRUE(QFile::copy(file + suffix, profile.filePath("at the end/preferences.sqlite" + suffix)));
    }
    QSqlDatabase::removeDatabase("first");
    for (const QString& suffix : kJournalSuffixes) {
        QFile::remove(file + suffix);
        ASSERT_TRUE(QFile::rename(profile.filePath("at the end/preferences.sqlite" + suffix), file + suffix));
    }
    ASSERT_TRUE(QFile::exists(file + "-wal"));

    player.StartBare();
    EXPECT_EQ(Trouble(), std::nullopt);
    EXPECT_FALSE(QFile::exists(profile.filePath("set-aside")));
    Earn(2);
    player.Quit();
    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 2);
}

// A loss still untold at the last pause is kept in the spare copy, and a restore from it tells of both.
TEST_F(PreferencesTest, ALossStillUntoldInTheSpareCopyIsToldAfterARestoreFromIt) {
    PlayTwice();
    player.Set("Wallet", R"({"coins":"many"})");
    Overwrite("preferences.last-good.json", "[1]");
    player.StartBare();
    EXPECT_EQ(Trouble(), SaveTrouble::Lost);
    Earn(2);
    player.Quit();
    Overwrite("preferences.sqlite", QByteArray(5000, 'x'));

    player.StartBare();
    EXPECT_EQ(Wallet::Instance()->coins, 2);
    EXPECT_EQ(Trouble(), SaveTrouble::Lost);
    EXPECT_EQ(Trouble(), SaveTrouble::Restored);
    player.Kill();
    player.StartBare();
    EXPECT_EQ(Trouble(), SaveTrouble::Lost);
    EXPECT_EQ(Trouble(), SaveTrouble::Restored);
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

// The game is saved all the same, and the player is told so once, until the copy can be renewed again.
TEST_F(PreferencesTest, ASpareCopyThatCannotBeRenewedIsTold) {
    player.StartBare();
    const QString spare = profile.filePath("preferences.last-good.json");
    for (int round = 0; round < 2; ++round) {
        // Not even the owner of the profile can write a file in place of a folder.
        ASSERT_TRUE(QDir().mkdir(spare));
        for (int pause = 0; pause < 2; ++pause) {
            Earn(1);
            EXPECT_TRUE(Preferences::Current().Persist());
        }
        EXPECT_EQ(Trouble(), SaveTrouble::CopyFailed);
        EXPECT_EQ(Trouble(), std::nullopt);
        ASSERT_TRUE(QDir().rmdir(spare));
        Earn(1);
        EXPECT_TRUE(Preferences::Current().Persist());
        EXPECT_EQ(Spare().value("Wallet"), Format(R"({"coins":{0},"gems":0})", 3 * round + 3));
        EXPECT_EQ(Trouble(), std::nullopt);
        ASSERT_TRUE(QFile::remove(spare));
    }
    EXPECT_TRUE(Logged("could not be renewed"));
}

TEST_F(PreferencesTest, ASecondLaunchOnTheProfileIsRefused) {
    player.StartBare();
    EXPECT_THAT([&] { Preferences second(profile.path()); },
                testing::ThrowsMessage<ProfileError>(testing::HasSubstr("already open")));
}

// A lock that the launch cannot open, or that is no file at all, keeps a second launch out all the same.
TEST_F(PreferencesTest, ALockThatCannotBeOpenedStillKeepsASecondLaunchOut) {
    const std::vector<std::pair<const char*, std::function<bool()>>> locks{
        {"a link to nowhere", [&] { return QFile::link(profile.filePath("nowhere/lock"), profile.filePath("lock")); }},
        {"a folder", [&] { return QDir().mkdir(profile.filePath("lock")); }}};
    for (const auto& [name, make] : locks) {
        SCOPED_TRACE(name);
        QFile::remove(profile.filePath("lock"));
        ASSERT_TRUE(make());
        player.StartBare();
        try {
            Preferences second(profile.path());
            ADD_FAILURE() << "the launch was let in";
        } catch (const ProfileError& error) {
            EXPECT_EQ(error.key, "ProfileError.Busy");
        }
        player.Quit();
        EXPECT_NO_THROW(player.StartBare());
        player.Quit();
        QDir().rmdir(profile.filePath("lock"));
    }
}

// A power cut, a profile copied from another computer or a game that ended without its quit leaves a lock that no
// running game holds. Whatever it says, it keeps nobody out.
TEST_F(PreferencesTest, ALockThatNoRunningGameHoldsLetsTheLaunchIn) {
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    for (const auto& [name, content] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {"empty", ""},
             {"garbled", "\x01\xfe not a lock\n\n"},
             {"another computer's, with a pid that is alive here",
              QByteArray::number(getpid()) + "\ndelvewick\nelsewhere\n"},
             {"this computer's, of a game that has ended",
              QByteArray::number(ended) + "\ndelvewick\n" + host + "\n"}}) {
        SCOPED_TRACE(name);
        Overwrite("lock", content);
        EXPECT_NO_THROW(player.StartBare());
        if (player.IsRunning())
            player.Quit();
    }
}

// Another game that holds the profile keeps the launch out while it runs, and not once it has been killed.
TEST_F(PreferencesTest, AnotherRunningGameKeepsTheLaunchOutUntilItEnds) {
    player.StartBare();
    player.Quit();
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const QByteArray lock = profile.filePath("lock").toUtf8();
    const pid_t other = fork();
    if (other == 0) {
        // Only what is safe between fork and exec.
        const int file = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const char told = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        std::ignore = write(held[1], &told, 1);
        for (;;)
            pause();
    }
    ASSERT_GT(other, 0);
    char told = 0;
    ASSERT_EQ(read(held[0], &told, 1), 1);
    ASSERT_EQ(told, 'y');
    try {
        Preferences second(profile.path());
        ADD_FAILURE() << "the launch was let in";
    } catch (const ProfileError& error) {
        EXPECT_EQ(error.key, "ProfileError.Busy");
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(held[0]);
    close(held[1]);
    EXPECT_NO_THROW(player.StartBare());
}

} // namespace
