/*
 * Binds each service interface to the local class that answers for it, so callers depend on the
 * interfaces alone. The includes are needed because returning a derived object as its base
 * requires the complete type.
 */
#include "services/Services.h"

#include "services/ads/LocalAdvertising.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/remote/LocalRemoteConfig.h"
#include "services/store/LocalReview.h"
#include "services/store/LocalStorePrices.h"
#include "services/system/LocalNotifications.h"
#include "services/system/LocalPush.h"
#include "services/system/LocalSocial.h"
#include "services/system/LocalSystem.h"

RemoteConfigService& Services::RemoteConfig() {
    return *LocalRemoteConfig::Instance();
}

// Tracker, analytics and attribution are three views of one `LocalAnalytics` object, so any state
// it holds is shared between them.
TrackerService& Services::Tracker() {
    return *LocalAnalytics::Instance();
}

AnalyticsService& Services::Analytics() {
    return *LocalAnalytics::Instance();
}

AttributionService& Services::Attribution() {
    return *LocalAnalytics::Instance();
}

AdvertisingService& Services::Advertising() {
    return *LocalAdvertising::Instance();
}

StorePriceService& Services::StorePrices() {
    return *LocalStorePrices::Instance();
}

ReviewService& Services::Review() {
    return *LocalReview::Instance();
}

NotificationService& Services::Notifications() {
    return *LocalNotifications::Instance();
}

PushService& Services::Push() {
    return *LocalPush::Instance();
}

SocialService& Services::Social() {
    return *LocalSocial::Instance();
}

SystemService& Services::System() {
    return *LocalSystem::Instance();
}
