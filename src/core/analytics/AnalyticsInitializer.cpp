/*
 * Passes events on to the tracker service, which Awake() sets up with the key and the buffering
 * settings.
 */
#include "core/analytics/AnalyticsInitializer.h"

#include "services/ServiceSettings.h"
#include "services/Services.h"
#include "services/analytics/TrackerService.h"

void AnalyticsInitializer::SendEvent(const QString& name, const EventParameters& data) {
    Services::Tracker().SendEvent(name, data);
}

void AnalyticsInitializer::SendTutorialEvent(const QString& step) {
    SendEvent(AnalyticsEventKeys::TutorialStagePass, {{"stage", step}});
}

void AnalyticsInitializer::Awake() {
    Services::Tracker().Initialize({ServiceSettings::Current().SDK_KEY, bufferingPeriod, isDebugMode});
}

void AnalyticsInitializer::OnApplicationQuit() {
    // Whatever is still buffered goes out now, since the game will not be there when the buffering
    // period ends.
    Services::Tracker().SendBufferedEvents();
}
