/*
 * Sends the configured event with its value as the parameter "name".
 */
#include "core/analytics/TrackEvent.h"

#include "core/analytics/AnalyticsInitializer.h"

void TrackEvent::Track() {
    AnalyticsInitializer::SendEvent(eventName, {{"name", eventValue}});
}
