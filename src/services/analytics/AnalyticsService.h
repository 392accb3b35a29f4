#pragma once

#include "services/analytics/EventParameter.h"

// The second analytics service. Its parameters are typed.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const QString& name, const EventParameters& parameters = {}) = 0;
};
