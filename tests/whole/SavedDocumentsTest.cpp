#include "drive/Commands.h"
#include "engine/Format.h"
#include "engine/SavedDocument.h"
#include "support/PlayingTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testing::IsEmpty;

namespace {

using SavedDocumentsTest = PlayingTest;

QString Describe(const SavedMember& member) {
    QString text = member.path + ' ' + member.kind;
    if (member.kind == "number")
        text += Format(" {0} to {1}", member.least, member.most);
    if (!member.names.isEmpty())
        text += (member.byIndex ? " index into " : " names ") + member.names;
    if (member.length > 0)
        text += Format(" of {0}", member.length);
    if (member.optional)
        text += " optional";
    return text;
}

// The documents that a new game on its main screen has not read are listed too, whether the game reads them only when
// it needs them or under a key that it names at run time, and so is what each of their members names, the number of
// elements of a list that always has so many, and a member that the game may leave out.
TEST_F(SavedDocumentsTest, EveryDocumentTheGameCanReadIsListedWithWhatItsMembersName) {
    const QMap<QString, SavedDocuments::Listed> documents = SavedDocuments::All();
    const QMap<QString, QStringList> tables = SavedTables::All();
    const auto member = [&](const QString& key, const QString& path) {
        for (const SavedMember& listed : documents.value(key).members) {
            if (listed.path == path)
                return Describe(listed);
        }
        return Format("{0} lists no {1}", key, path);
    };
    const std::pair<QString, QString> cases[] = {
        {"UnpaidMonsterRewards", "rewards[].usualRewardBlock number -2147483648 to 2147483647 index into rung"},
        {"UnpaidMonsterRewards", "rewards[].usualItem.item text names item file"},
        {"UserProgress", "coins number 0 to 18446744073709551615"},
        {"UserProgress", "inventoryItems[].item text names item"},
        {"UserProgress", "stationItems list optional"},
        {"UserProgress", "stationItems[].slot number -2147483648 to 2147483647 index into chest slot"},
        {"UserProgress", "inventoryItems list"},
        {"MergeField", "bricks list of 25"},
        {"MergeField", "bricks[].level number -2147483648 to 2147483647 index into rung"},
        {"MergeField", "lastExitTime time"},
        {"BonusState", "tempBonusList[].endTime time"},
        {"VillageGameTimers", " map names goods timer"},
        {"VillageGameTimers", "{} time"},
        {"ItemsCollection", "list[].status number -2147483648 to 2147483647"},
        {"SkinsProgress", "availableSkins[] number -2147483648 to 2147483647 names skin"},
        {"CountdownTimer_FreeTNTRemain", " number -3.4028234663852886e+38 to 3.4028234663852886e+38"},
        {"CountdownTimer_FreeTNTDisabledTime", " number -9223372036854775808 to 9223372036854775807"},
        {"UnannouncedMonsterKill", " text names monster"},
        {"consent", " number -2147483648 to 2147483647"},
    };
    for (const auto& [key, listed] : cases)
        EXPECT_EQ(member(key, listed.section(' ', 0, 0)), listed) << key.toStdString();
    EXPECT_TRUE(documents.value("consent").value);
    EXPECT_FALSE(documents.value("UnpaidMonsterRewards").value);

    // Whatever a member names, the game says which ids it has.
    for (const SavedDocuments::Listed& document : documents) {
        for (const SavedMember& listed : document.members) {
            if (!listed.names.isEmpty())
                EXPECT_FALSE(tables.value(listed.names).isEmpty()) << Describe(listed).toStdString();
        }
    }
    EXPECT_TRUE(tables.value("item").contains("stick"));
    EXPECT_EQ(tables.value("rung").size(), 90);
}

// Without a launch there is nothing to list, play or look at, and each command says so instead of bringing the tool
// down; before the main screen, the listing is made all the same.
TEST_F(SavedDocumentsTest, CommandsThatNeedALaunchSaySoWithoutOne) {
    player.Quit();
    for (const char* line : {"numbers", "documents", "bot 1", "follow", "controls", "text ChestButton",
                             "tap ChestButton", "hold ChestButton 1", "drag ChestButton Cell_0_0", "swipe Village 100",
                             "until MainScreen", "wait 1", "quit", "kill", "shot none.png"}) {
        try {
            RunCommand(player, line);
            ADD_FAILURE() << line << " did something without a launch";
        } catch (const PlayerError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("not running")) << line;
        }
    }
    player.Start();
    const QJsonDocument listing = QJsonDocument::fromJson(RunCommand(player, "documents").value_or("").toUtf8());
    EXPECT_TRUE(listing["documents"]["MergeField"].isObject());
    // The tools that build documents from the listing know a list's length and a member that may be left out by these.
    const auto listed = [&](const char* key, const QString& path) {
        for (const QJsonValue member : listing["documents"][key]["members"].toArray()) {
            if (member["path"] == path)
                return member.toObject();
        }
        return QJsonObject();
    };
    EXPECT_EQ(listed("MergeField", "bricks")["length"], 25);
    EXPECT_EQ(listed("UserProgress", "stationItems")["optional"], true);
    EXPECT_FALSE(listed("UserProgress", "inventoryItems").contains("optional"));
    EXPECT_THAT(player.TakeWarnings(), IsEmpty());
}

} // namespace
