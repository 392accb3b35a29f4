#pragma once

#include "services/Services.h"
#include "services/analytics/AttributionService.h"

// The milestones reported to the attribution service, each by its token:
// `Services::Attribution().TrackEvent(AttributionEvents::kFirstGameStart)`.
struct AttributionEvents {
    static constexpr auto kFirstGameStart = "start1";
    static constexpr auto kExperienceLevel5 = "level5";
    static constexpr auto kBlockLevel29 = "rung29";
    static constexpr auto kVillageTutorialEnd = "villag";
    static constexpr auto kRewarded5 = "view05";
    static constexpr auto kRewarded10 = "view10";
    static constexpr auto kRewarded20 = "view20";
};
