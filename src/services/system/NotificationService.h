/*
 * Describes a notification and the service that asks for permission and schedules it.
 */
#pragma once

#include "engine/DateTime.h"

struct LocalNotification {
    QString channel;
    QString title;
    QString text;
    // In local time.
    DateTime fireTime;
};

// The operating system's notifications.
class NotificationService {
public:
    // Asking leads to Pending; the answer comes later, so read the status again instead of
    // expecting it at once.
    enum class Permission { NotAsked, Pending, Granted, Denied };

    virtual ~NotificationService() = default;

    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
};
