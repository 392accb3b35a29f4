#pragma once

#include <QString>

// Hears of a few milestones, each known by a token.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void TrackEvent(const QString& token) = 0;
};
