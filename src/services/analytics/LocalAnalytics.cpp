/*
 * Writes three kinds of analytics call to one journal, each under its own sink name. Only the
 * "analytics" sink obeys the collection switch.
 */
#include "services/analytics/LocalAnalytics.h"

#include "engine/Log.h"
#include "services/analytics/EventJournal.h"

void LocalAnalytics::Initialize(const Settings& settings) {
    // A file needs no key, and gains nothing from holding events back for longer than a frame.
    debugMode_ = settings.debugMode;
}

void LocalAnalytics::SendEvent(const QString& name, const EventParameters& parameters) {
    if (debugMode_)
        Log::Info("Tracker event: {0}", name);
    // A tracker's parameters are text, so the copy loses its numbers: {"level", 3} goes on as "3"
    // alone, while the caller's list keeps both.
    EventParameters texts = parameters;
    for (EventParameter& parameter : texts)
        parameter.number = std::monostate();
    EventJournal::Instance()->Append("tracker", name, texts);
}

void LocalAnalytics::SendBufferedEvents() {
    EventJournal::Instance()->Flush();
}

void LocalAnalytics::LogEvent(const QString& name, const EventParameters& parameters) {
    if (collecting_)
        EventJournal::Instance()->Append("analytics", name, parameters);
}

void LocalAnalytics::TrackEvent(const QString& token) {
    EventJournal::Instance()->Append("attribution", token, {});
}
