#pragma once

#include "engine/Single.h"
#include "services/system/NotificationService.h"

#include <QMap>

// Grants the permission, and delivers a notification to the log if the game is still running when it is due.
class LocalNotifications : public Lazy<LocalNotifications>, public NotificationService {
public:
    void RequestPermission() override;
    Permission PermissionStatus() const override { return permission_; }
    void Schedule(const LocalNotification& notification) override;

    // Those not delivered yet, in the order scheduled.
    QList<LocalNotification> Scheduled() const { return scheduled_.values(); }

private:
    Permission permission_ = Permission::NotAsked;
    QMap<int, LocalNotification> scheduled_;
    int lastId_ = 0;
};
