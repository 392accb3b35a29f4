#include "core/progress/UserProgress.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/SavedDocument.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "quests/contracts/ContractsProgress.h"
#include "store/offers/OffersState.h"
#include "support/PlayingTest.h"
#include "village/VillageState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using DamagedSaveTest = PlayingTest;

constexpr quint64 kLateCoins = 14468843834033437;
constexpr int kLateRung = 30;

// A late game, left at a pause, so that its file and its spare copy are the same moment; then the file alone is
// changed, and the next launch is judged by what came back, against what the spare copy holds.
class DamagedFileTest : public PlayingTest {
protected:
    struct Moment {
        quint64 coins = 0;
        qsizetype blocks = 0;
        int clay = 0;
        int rung = 0;
        bool tutorialPassed = false;

        bool operator==(const Moment&) const = default;
    };

    void SetUp() override {
        Play();
        SetHighestRung(kLateRung);
        Progress().SetCoins(kLateCoins);
        InventoryService::Instance()->AddItemToInventory(Item(Kind("clay")), 2);
        Place(3);
        Place(7);
        Place(12);
        // As in a game that has traded at the market and taken contracts.
        VillageState::Instance()->Save();
        ContractsProgress::Current()->Save();
        left = Now();
        player.Quit();
    }

    static Moment Now() {
        return {Progress().Coins(), Grid().Blocks().size(), Count("clay"), MergeController::Instance()->MaxOpenLevel(),
                Progress().TutorialPassed()};
    }

    QVariantMap Stored() {
        QVariantMap stored;
        PreferencesFile(Preferences::FileIn(profile.path())).Read(stored);
        return stored;
    }

    // A null value removes the key from the file.
    void Write(const QString& key, const QVariant& value) {
        ASSERT_TRUE(PreferencesFile(Preferences::FileIn(profile.path())).Write({{key, value}}, true));
    }

    QString SparePath() const { return profile.filePath("preferences.last-good.json"); }

    QVariantMap Spare() const {
        QFile file(SparePath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).toVariant().toMap()
                                              : QVariantMap();
    }

    void WriteSpare(const QVariantMap& spare) const {
        QFile file(SparePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument::fromVariant(spare).toJson());
    }

    // Plays on, and says whether the player was told that the game came back from the spare copy.
    bool Restored() {
        Play();
        if (!player.Sees("SaveTroubleNotice"))
            return false;
        const bool restored =
            player.Text("SaveTroubleNotice/Message") == Localization::Translate("SaveTrouble.Restored");
        Press("SaveTroubleButton");
        return restored;
    }

    int FilesSetAside() const { return int(QDir(profile.filePath("set-aside")).entryList(QDir::Files).size()); }

    Moment left;
};

QJsonObject Object(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString Text(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A document or a value gone from a file that reads cleanly is damage all the same: the whole game comes back from the
// spare copy, and the file is set aside, whichever it was.
TEST_F(DamagedFileTest, ADocumentGoneFromTheFileBringsTheWholeGameBackFromTheSpareCopy) {
    Play();
    QStringList documents;
    const QVariantMap stored = Stored();
    // Every key, not only the declared documents: the lineage, too, says which game the copy is of.
    for (const QString& key : stored.keys()) {
        if (!Preferences::IsRemovable(key))
            documents.append(key);
    }
    player.Quit();
    for (const char* named :
         {"UserProgress", "MergeField", "Quests", "ContractsProgress", "VillageState", "SaveLineage"})
        ASSERT_TRUE(documents.contains(named)) << named;

    int setAside = 0;
    for (const QString& key : std::as_const(documents)) {
        SCOPED_TRACE(key.toStdString());
        Write(key, QVariant());
        EXPECT_TRUE(Restored());
        EXPECT_EQ(Now(), left);
        EXPECT_EQ(FilesSetAside(), ++setAside);
        player.Quit();
        EXPECT_TRUE(Stored().contains(key));
        EXPECT_EQ(Object(Spare().value("UserProgress").toString())["coins"].toInteger(), qint64(kLateCoins));
    }
}

// The mark of which game the store holds is written with the first write and never removed: a file that has lost it has
// lost it as it would lose any other key, and the spare copy that still holds it is of this game, not another's.
TEST_F(DamagedFileTest, AFileThatHasLostTheMarkOfItsGameStillComesBackFromItsSpareCopy) {
    const QStringList cases[] = {{"SaveLineage"}, {"SaveLineage", "MergeField"}, {"SaveLineage", "UserProgress"}};
    int setAside = 0;
    for (const QStringList& lost : cases) {
        SCOPED_TRACE(lost.join(", ").toStdString());
        ASSERT_TRUE(Spare().contains("SaveLineage"));
        for (const QString& key : lost)
            Write(key, QVariant());
        EXPECT_TRUE(Restored());
        EXPECT_EQ(Now(), left);
        EXPECT_EQ(FilesSetAside(), ++setAside);
        EXPECT_FALSE(QDir(profile.filePath("set-aside")).entryList().join(' ').contains("last-good"));
        player.Quit();
        for (const QString& key : lost)
            EXPECT_EQ(Stored().value(key), Spare().value(key)) << key.toStdString();
    }
}

// A document that reads but lacks what the game always writes cannot say what it held: a field without its 25 cells,
// a progress that does not say whether the first run is over. Where the spare copy holds it whole, the whole game comes
// back from it.
TEST_F(DamagedFileTest, ADocumentThatLacksWhatTheSpareCopyHoldsBringsTheWholeGameBack) {
    const struct {
        const char* name;
        const char* key;
        std::function<void(QJsonObject&)> damage;
    } cases[] = {
        {"a field of 24 cells", "MergeField",
         [](QJsonObject& field) {
             QJsonArray cells = field["bricks"].toArray();
             cells.removeLast();
             field["bricks"] = cells;
         }},
        {"a field of 26 cells", "MergeField",
         [](QJsonObject& field) {
             QJsonArray cells = field["bricks"].toArray();
             cells.append(cells.first());
             field["bricks"] = cells;
         }},
        {"a field of no cells", "MergeField", [](QJsonObject& field) { field["bricks"] = QJsonArray(); }},
        {"a field of null cells", "MergeField", [](QJsonObject& field) { field["bricks"] = QJsonValue(); }},
        {"a field without its cells", "MergeField", [](QJsonObject& field) { field.remove("bricks"); }},
        {"a cell without its rung", "MergeField",
         [](QJsonObject& field) {
             QJsonArray cells = field["bricks"].toArray();
             QJsonObject cell = cells.first().toObject();
             cell.remove("level");
             cells.replace(0, cell);
             field["bricks"] = cells;
         }},
        {"a field without its highest rung", "MergeField", [](QJsonObject& field) { field.remove("maxOpenLevel"); }},
        {"an empty progress", "UserProgress", [](QJsonObject& progress) { progress = QJsonObject(); }},
        {"a progress without its first run", "UserProgress",
         [](QJsonObject& progress) { progress.remove("tutorialPassed"); }},
        {"a progress without its coins", "UserProgress", [](QJsonObject& progress) { progress.remove("coins"); }},
        {"a progress without its chest", "UserProgress",
         [](QJsonObject& progress) { progress.remove("inventoryItems"); }},
        {"quests without their list", "Quests", [](QJsonObject& quests) { quests = QJsonObject(); }},
    };
    int setAside = 0;
    for (const auto& [name, key, damage] : cases) {
        SCOPED_TRACE(name);
        QJsonObject document = Object(Stored().value(key).toString());
        ASSERT_FALSE(document.isEmpty());
        damage(document);
        Write(key, Text(document));
        EXPECT_TRUE(Restored());
        EXPECT_EQ(Now(), left);
        EXPECT_EQ(FilesSetAside(), ++setAside);
        player.Quit();
        EXPECT_EQ(Object(Spare().value(key).toString()).keys(), Object(Stored().value(key).toString()).keys());
    }
}

// Without a spare copy to go back to, a field that cannot say what it held starts over, as the game has always had it,
// and the log says what it lacked.
TEST_F(DamagedFileTest, WithoutASpareCopyAFieldThatLacksItsCellsStartsOverAndTheLogSaysWhy) {
    QJsonObject field = Object(Stored().value("MergeField").toString());
    QJsonArray cells = field["bricks"].toArray();
    cells.removeLast();
    field["bricks"] = cells;
    Write("MergeField", Text(field));
    ASSERT_TRUE(QFile::remove(SparePath()));

    EXPECT_FALSE(Restored());
    EXPECT_TRUE(Logged("The saved document MergeField lacks bricks with 25 elements, and plays on without it"));
    EXPECT_EQ(Grid().Blocks().size(), 0);
    EXPECT_EQ(Progress().Coins(), kLateCoins);
    EXPECT_EQ(FilesSetAside(), 0);
}

// A member that an older build did not write is missing from the spare copy too, which is no better for it; a key that
// the game removes itself once it is done with it may be gone from the file after a kill.
TEST_F(DamagedFileTest, WhatTheSpareCopyLacksTooOrTheGameRemovesItselfIsNoDamage) {
    QJsonObject field = Object(Stored().value("MergeField").toString());
    field.remove("superSaleExpirationTime");
    Write("MergeField", Text(field));
    QVariantMap spare = Spare();
    spare["MergeField"] = Text(field);
    spare["UnpaidMonsterRewards"] = R"({"rewards":[]})";
    spare["UnannouncedMonsterKill"] = "zombie";
    spare["UnpaidRewardedChest"] = 1;
    spare["UnpaidChest"] = "treasure_chest_of_old";
    for (const char* removed : {"UnpaidMonsterRewards", "UnannouncedMonsterKill", "UnpaidRewardedChest", "UnpaidChest"})
        EXPECT_TRUE(Preferences::IsRemovable(removed)) << removed;
    WriteSpare(spare);

    EXPECT_FALSE(Restored());
    EXPECT_EQ(Now(), left);
    EXPECT_TRUE(Logged("The saved document MergeField lacks superSaleExpirationTime, and plays on without it"));
    EXPECT_EQ(FilesSetAside(), 0);
}

// The options' restart empties the field and the progress at once; a kill just after it leaves the new game, which the
// next launch takes as it is, even on a field that held no block to be taken away.
TEST_F(DamagedSaveTest, AKillJustAfterARestartKeepsTheNewGame) {
    Progress().SetCoins(kLateCoins);
    Restart();
    Press("OptionsButton");
    Press("RestartButton");
    player.Tap("ConfirmRestartButton");
    player.Kill();

    Play();
    EXPECT_FALSE(player.Sees("SaveTroubleNotice"));
    EXPECT_EQ(Progress().Coins(), 0U);
    EXPECT_FALSE(QDir(profile.filePath("set-aside")).exists());
}

} // namespace
