/*
 * Checks the rating message, which must appear and leave in the same way whatever error the store
 * request is given, and the gold reminder, whose sum must follow the income boost.
 */
#include "core/progress/UserProgress.h"
#include "core/review/InAppReviewManager.h"
#include "core/review/NotificationsGenerator.h"
#include "engine/Clock.h"
#include "field/ladder/MergeController.h"
#include "services/store/LocalReview.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

using ReviewTest = GameTest;

TEST_F(ReviewTest, TheMessageComesAndGoesWhetherOrNotTheStoreObliges) {
    for (const char* error : {"", "No store on this device"}) {
        Make("import Delvewick.Core\nRatingMessage {}");
        LocalReview::Instance()->requestError = error;
        InAppReviewManager::Instance()->ShowReview();
        // The message must still be hidden after 2.4 seconds; Until then waits for it to appear.
        player.Wait(2.4);
        EXPECT_FALSE(player.Sees("RatingMessage"));
        player.Until("RatingMessage");
        player.Wait(LocalReview::kFlowSeconds + 1);
        EXPECT_FALSE(player.Sees("RatingMessage"));
        EXPECT_EQ(EventsWith(player, R"({"stage":"44"})").size(), 1);
        player.Quit();
    }
}

TEST_F(ReviewTest, AReminderCountsTheBoostThatOutlastsTenHours) {
    player.StartBare();
    UserProgress::Current()->SetCoinsPerSecond(10);
    for (const auto& [boostHours, gold] : {std::pair(0, "36"), std::pair(12, "57,6k")}) {
        MergeController::Instance()->UpdateIncomeBoostExpirationTimer(Clock::UtcNow().AddSeconds(boostHours * 3600));
        // A description must hold the sum exactly when needFormat is set, so a text without a sum
        // passes too. Repeated draws let differing texts come up.
        for (int draw = 0; draw < 30; ++draw) {
            const Notification reminder = NotificationsGenerator::GeneratePickGoldReminder();
            EXPECT_EQ(reminder.description.contains(gold), reminder.needFormat) << qPrintable(reminder.description);
        }
    }
}
