/*
 * Declares how named events reach a tracker, and the settings it starts with. Events may be held
 * back until SendBufferedEvents asks for them.
 */
#pragma once

#include "services/analytics/EventParameter.h"

// The main analytics service. Its parameters are text.
class TrackerService {
public:
    struct Settings {
        QString applicationKey;
        int bufferingPeriod = 0;
        bool debugMode = false;
    };

    virtual ~TrackerService() = default;

    virtual void Initialize(const Settings& settings) = 0;
    virtual void SendEvent(const QString& name, const EventParameters& parameters) = 0;
    virtual void SendBufferedEvents() = 0;
};
