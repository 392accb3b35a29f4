/*
 * Builds a reminder from a randomly picked table entry. The table holds translation keys, which
 * are looked up when the reminder is made. Where the entry asks for it, gold estimated from the
 * player's present income is written into the description.
 */
#include "core/review/NotificationsGenerator.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "field/ladder/MergeController.h"

namespace {

struct Reminder {
    const char* titleKey;
    const char* descriptionKey;
    // Must agree with the translated description: if it is false, the place for the gold stays
    // unfilled.
    bool needFormat;
};

// The size is written out, so with fewer entries the rest would be zero-filled and hold null keys.
constexpr std::array<Reminder, 6> pickGoldReminders{{
    {"MobileNotifications.Title1", "MobileNotifications.Description1", false},
    {"MobileNotifications.Title1", "MobileNotifications.Description2", true},
    {"MobileNotifications.Title2", "MobileNotifications.Description3", false},
    {"MobileNotifications.Title3", "MobileNotifications.Description4", false},
    {"MobileNotifications.Title4", "MobileNotifications.Description5", true},
    {"MobileNotifications.Title5", "MobileNotifications.Description6", false},
}};

constexpr double kMinutesAway = 600;
// The seconds of income that a minute away is said to bring: a tenth of it, or a fifth of it doubled under a boost.
constexpr double kPlainMinute = 6;
constexpr double kBoostedMinute = 24;

double EstimateGold() {
    const double boostMinutesLeft =
        (MergeController::Instance()->IncomeBoostExpirationTimer() - Clock::UtcNow()) / kSecondsPerMinute;
    const double boosted = std::clamp(boostMinutesLeft - kMinutesAway, 0.0, kMinutesAway);
    const auto income = static_cast<double>(UserProgress::Current()->CoinsPerSecond());
    // With no boosted minutes, 600 minutes at 6 seconds make 3600 seconds of income, so 5 coins a
    // second come to 18000.
    return ((kMinutesAway - boosted) * kPlainMinute + boosted * kBoostedMinute) * income;
}

} // namespace

Notification NotificationsGenerator::GeneratePickGoldReminder() {
    const Reminder& reminder = Random::Pick(pickGoldReminders);
    const QString description = Translated(reminder.descriptionKey);
    return {Translated(reminder.titleKey),
            reminder.needFormat ? Format(description, CounterText::Short(EstimateGold())) : description,
            reminder.needFormat};
}
