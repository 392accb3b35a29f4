/*
 * Closes the tutorial with the store's rating flow. ShowReview subscribes Clear to the shared
 * event and starts the flow after a delay. A refused request and a finished launch both lead
 * through OnFlowOver to FinishReview, whose event runs Clear. Errors are logged and take that same
 * route, so a failed review does not hold the player up.
 */
#include "core/review/InAppReviewManager.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Log.h"
#include "services/Services.h"
#include "services/store/ReviewService.h"

namespace {

constexpr double kDelay = 2.5;
constexpr auto kLastTutorialStep = "44";

} // namespace

void InAppReviewManager::ShowReview() {
    OnReviewFinished.Add(this, &InAppReviewManager::Clear);
    After(kDelay, [this] {
        RateReview();
        Publish(messageText, Translated("Tutorial.RateGame"));
        Publish(message, true);
    });
}

void InAppReviewManager::RateReview() {
    const auto granted = [this](const ReviewService::Flow& flow) {
        if (!flow.error.isEmpty())
            return OnFlowOver(flow.error);
        Services::Review().LaunchFlow(flow, {this, [this](const QString& error) { OnFlowOver(error); }});
    };
    Services::Review().RequestFlow({this, granted});
}

void InAppReviewManager::OnFlowOver(const QString& error) {
    if (!error.isEmpty())
        Log::Error("{0}", error);
    FinishReview();
}

void InAppReviewManager::FinishReview() {
    OnReviewFinished.Raise();
}

void InAppReviewManager::Clear() {
    AnalyticsInitializer::SendTutorialEvent(kLastTutorialStep);
    Publish(message, false);
    Object()->setVisible(false);
    // The event is static, so without this the subscription would last beyond this review.
    OnReviewFinished.Remove(this, &InAppReviewManager::Clear);
}
