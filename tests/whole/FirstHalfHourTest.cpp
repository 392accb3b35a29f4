/*
 * Lets a bot play a new game for two quarter hours, with a quit and a restart between them, and
 * then checks the milestones, chores and stumbles in its report.
 */
#include "drive/bot/Bot.h"
#include "support/GameTest.h"

#include <QJsonArray>

namespace {

constexpr int kMinute = 60;

using FirstHalfHourTest = GameTest;

TEST_F(FirstHalfHourTest, ANewPlayerIsLedThroughAndReachesTheTenthRung) {
    player.Start();
    Bot& bot = Bot::Of(player);
    bot.Play(15 * kMinute);
    player.Quit();
    player.Start();
    bot.Play(15 * kMinute);

    const QJsonObject report = bot.Report();
    // A missing time reads as INT_MAX, so a milestone never reached fails the bound.
    EXPECT_LE(report["secondsToEndFirstRun"].toInt(INT_MAX), 5 * kMinute);
    EXPECT_LE(report["secondsToLevel"][10].toInt(INT_MAX), 30 * kMinute);
    EXPECT_THAT(report["chores"].toObject().keys(),
                testing::IsSupersetOf({"build", "buyBlock", "equip", "furnace", "story", "tasks", "workbench"}));
    EXPECT_THAT(report["stumbles"].toObject().keys(), testing::IsEmpty());
}

} // namespace
