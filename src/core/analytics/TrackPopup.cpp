/*
 * Reports a popup's opening and closing to the tracker under the same name.
 */
#include "core/analytics/TrackPopup.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "ui/Toasts.h"

void TrackPopup::OpenPopup() {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::OpenPopup, {{"name", name}});
}

void TrackPopup::ClosePopup() {
    // Until the tutorial is passed the toasts are left as they are; the closing is reported either
    // way.
    if (UserProgress::Current()->TutorialPassed())
        Toasts::Instance()->Resume();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ClosePopup, {{"name", name}});
}
