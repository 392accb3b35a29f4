#include "core/progress/UserProgress.h"
#include "engine/Format.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "store/offers/OffersState.h"
#include "support/PlayingTest.h"

#include <QRegularExpression>

namespace {

using DamagedSaveTest = PlayingTest;

// Counts that play only adds to, saved at the top of their type: the document is read as it is, since the sums of play
// stop there, and nothing is set aside.
TEST_F(DamagedSaveTest, ACountAtTheTopOfItsTypeIsKeptAndNothingIsSetAside) {
    OffersState::Instance()->SetTotalMerge(12);
    InventoryService::Instance()->AddItemToInventory(Item(Kind("wooden_pickaxe")), 3);
    InventoryService::Instance()->AddItemToInventory(
        ItemsUtils::Instance()->Rebuild("iron_sword", "", "AddSwordDamage", 15), 1);
    player.Quit();

    const struct {
        const char* document;
        const char* member;
        qint64 top;
        std::function<qint64()> count;
    } cases[] = {
        {"OffersState", "totalMerge", 2147483647, [] { return OffersState::Instance()->TotalMerge(); }},
        {"UserProgress", "mergeCount", 9223372036854775807, [] { return UserProgress::Current()->MergeCount(); }},
        {"UserProgress", "goodsTotal", 2147483647, [] { return UserProgress::Current()->GoodsTotal(); }},
        {"UserProgress", "value", 2147483647, [] { return Count("wooden_pickaxe"); }},
        // Once worn, such an upgrade would add up beyond an int; only the saved text tells it here.
        {"UserProgress", "potionValue", 2147483647, nullptr},
    };
    for (const auto& [document, member, top, count] : cases) {
        QString text = player.Get(document).value_or("");
        const QRegularExpression number(Format(R"("{0}":\d+)", member));
        ASSERT_TRUE(text.contains(number)) << member;
        player.Set(document, text.replace(number, Format(R"("{0}":{1})", member, top)));

        Play();
        if (count)
            EXPECT_EQ(count(), top) << member;
        EXPECT_FALSE(Logged(Format("The saved document {0} is unreadable", document)));
        player.Quit();
        EXPECT_TRUE(player.Get(document).value_or("").contains(Format(R"("{0}":{1})", member, top))) << member;
    }
    EXPECT_FALSE(QDir(profile.filePath("set-aside")).exists());
}

} // namespace
