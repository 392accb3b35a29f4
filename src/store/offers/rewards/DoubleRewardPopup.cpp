/*
 * Shows a task reward beside its double and passes the player's choice to DoubleRewardController,
 * which holds the actual payment. The amounts here are display text. Both buttons hide the popup
 * before calling the controller.
 */
#include "store/offers/rewards/DoubleRewardPopup.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/CounterText.h"
#include "engine/Saturating.h"
#include "store/offers/rewards/DoubleRewardController.h"

namespace {

constexpr auto kTrackedName = "taskX2Popup";

void Report(const char* state) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::TaskX2Popup, {{"State", state}});
}

} // namespace

void DoubleRewardPopup::Show(quint64 reward, const std::function<void()>& shownCallback) {
    Publish(usualRewardText_, CounterText::UpdateText(reward));
    // Saturates instead of wrapping, so a huge reward cannot appear smaller when doubled: 1500
    // gives 3000, while anything above half the quint64 range shows the maximum.
    Publish(doubleRewardText_, CounterText::UpdateText(SaturatingMultiply(reward, 2)));
    Window()->Show();
    // Called without a test, so the caller must pass a callable function.
    shownCallback();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::OpenPopup, {{"name", kTrackedName}});
    Report("Shown");
}

void DoubleRewardPopup::OnDoubleRewardClick() {
    Hide();
    DoubleRewardController::Instance()->RequestVideo();
    Report("Accepted");
}

void DoubleRewardPopup::OnCloseClick() {
    Hide();
    // Declining still has to reach the controller, or the usual coins would stay held until the
    // next Hold.
    DoubleRewardController::Instance()->PayUsual();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ClosePopup, {{"name", kTrackedName}});
    Report("Closed");
}
