#include "drive/bot/Bot.h"
#include "core/progress/UserProgress.h"
#include "support/PlayingTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int kMinute = 60;

// A player high enough up the ladder for every ore of a full set of cobalt gear, rich enough to buy them all, with a
// sword and a pickaxe of it but no armour, and with the improved furnace that melts in seconds: rebuilding the gear
// from copper up is a long chain of errands with hardly a wait in it. The field has a free cell and pairs to merge.
class BotTest : public PlayingTest {
protected:
    BotTest() {
        QJsonObject progress = QJsonDocument::fromJson(player.Get("UserProgress").value_or("{}").toUtf8()).object();
        progress["coins"] = 1e15;
        progress["unlockedButtons"] = QJsonArray{"OvenButton"};
        progress["equipItems"] = QJsonArray{Worn("cobalt_sword", "Weapon"), Worn("cobalt_pickaxe", "Hand")};
        player.Set("UserProgress", QJsonDocument(progress).toJson(QJsonDocument::Compact));
        player.Set("OffersState", R"({"furnaceObtained":true})");

        QJsonArray bricks;
        for (int cell = 0; cell < kCells - 1; ++cell)
            bricks.append(QJsonObject{{"level", kFirstPairRung + cell / 4}, {"open", 0}, {"type", 0}});
        bricks.append(QJsonObject{{"level", -1}, {"open", -1}, {"type", -1}});
        const QJsonObject field{{"bricksCount", kCells}, {"maxOpenLevel", kBestRung}, {"bricks", bricks}};
        player.Set("MergeField", QJsonDocument(field).toJson(QJsonDocument::Compact));
    }

    void SetUp() override {}

private:
    static constexpr int kBestRung = 40;
    static constexpr int kCells = 25;
    static constexpr int kFirstPairRung = 22;

    static QJsonObject Worn(const QString& name, const QString& slot) {
        return {{"name", name}, {"type", slot}, {"enchantId", ""}, {"potionId", ""}, {"potionValue", 0}};
    }
};

TEST_F(BotTest, DeepInALongChainOfErrandsItStillWorksTheField) {
    Play();
    Bot& bot = Bot::Of(player);
    // It merges the pairs while the first ingots melt; after them the chain has work without a break for far longer
    // than the stretch below.
    bot.Play(2 * kMinute);
    const int merges = Progress().MergeCount();
    bot.Play(3 * kMinute);

    EXPECT_GT(Progress().MergeCount(), merges);
    const QJsonObject report = bot.Report();
    EXPECT_THAT(report["chores"].toObject().keys(), testing::IsSupersetOf({"buyMaterial", "furnace", "workbench"}));
    EXPECT_THAT(report["stumbles"].toObject().keys(), testing::IsEmpty());
}

} // namespace
