#pragma once

class AdvertisingService;
class AnalyticsService;
class AttributionService;
class NotificationService;
class PushService;
class RemoteConfigService;
class ReviewService;
class SocialService;
class StorePriceService;
class SystemService;
class TrackerService;

// The outside services of this launch. Each is an interface; Services.cpp alone says who stands behind it. They answer
// on the main loop, never inside the call that asked.
class Services {
public:
    static RemoteConfigService& RemoteConfig();
    static TrackerService& Tracker();
    // The second analytics service.
    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static AdvertisingService& Advertising();
    static StorePriceService& StorePrices();
    static ReviewService& Review();
    static NotificationService& Notifications();
    static PushService& Push();
    static SocialService& Social();
    static SystemService& System();
};
