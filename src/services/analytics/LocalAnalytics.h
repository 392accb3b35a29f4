#pragma once

#include "engine/Single.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/TrackerService.h"

// Stands in for all three analytics services by writing to the `EventJournal`, as the sinks "tracker", "analytics" and
// "attribution".
class LocalAnalytics : public Lazy<LocalAnalytics>,
                       public TrackerService,
                       public AnalyticsService,
                       public AttributionService {
public:
    void Initialize(const Settings& settings) override;
    void SendEvent(const QString& name, const EventParameters& parameters) override;
    void SendBufferedEvents() override;

    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const QString& name, const EventParameters& parameters) override;

    void TrackEvent(const QString& token) override;

private:
    bool debugMode_ = false;
    bool collecting_ = true;
};
