#include "engine/Format.h"
#include "items/chest/InventoryService.h"
#include "store/offers/OffersState.h"
#include "support/PlayingTest.h"

#include <QRegularExpression>

namespace {

using DamagedSaveTest = PlayingTest;

// Counts that play only adds to. Saved beyond any game's reach, the next sum could wrap; such a document is unreadable,
// and the game goes on from its last good copy while the other documents stay as they were.
TEST_F(DamagedSaveTest, ACountBeyondAnyGamesReachIsSetAside) {
    OffersState::Instance()->SetTotalMerge(12);
    InventoryService::Instance()->AddItemToInventory(Item(Kind("wooden_pickaxe")), 3);
    player.Quit();

    const struct {
        const char* document;
        const char* member;
        qint64 damage;
        std::function<int()> count;
        int restored;
    } cases[] = {
        {"OffersState", "totalMerge", 2147483647, [] { return OffersState::Instance()->TotalMerge(); }, 12},
        {"UserProgress", "value", 2147483647, [] { return Count("wooden_pickaxe"); }, 3},
        // Four worn pieces with this upgrade would add up beyond an int.
        {"UserProgress", "potionValue", 1000000000, [] { return Count("wooden_pickaxe"); }, 3},
    };
    QMap<QString, int> setAside;
    for (const auto& [document, member, damage, count, restored] : cases) {
        QString text = player.Get(document).value_or("");
        const QRegularExpression number(Format(R"("{0}":\d+)", member));
        ASSERT_TRUE(text.contains(number)) << member;
        player.Set(document, text.replace(number, Format(R"("{0}":{1})", member, damage)));

        Play();
        EXPECT_EQ(count(), restored) << member;
        EXPECT_TRUE(Logged(Format("The saved document {0} is unreadable", document)));
        player.Quit();
        EXPECT_FALSE(player.Get(document).value_or("").contains(QString::number(damage))) << member;
        EXPECT_TRUE(QFile::exists(profile.filePath(Format("set-aside/{0}-{1}.json", ++setAside[document], document))));
    }
    EXPECT_EQ(QDir(profile.filePath("set-aside")).entryList(QDir::Files).size(), std::size(cases));
}

} // namespace
