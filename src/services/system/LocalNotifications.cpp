/*
 * Holds each notification in a map until its timer writes it to the log.
 */
#include "services/system/LocalNotifications.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/Later.h"

void LocalNotifications::RequestPermission() {
    permission_ = Permission::Pending;
    Later([this] { permission_ = Permission::Granted; });
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    const int id = ++lastId_;
    // Rising ids keep the map in the order scheduled, and keep two equal notifications apart.
    scheduled_.insert(id, notification);
    const auto deliver = [this, id] {
        const LocalNotification due = scheduled_.take(id);
        Log::Info("Notification on {0}: {1} - {2}", due.channel, due.title, due.text);
    };
    // `fireTime` is local, so the delay is measured from Now, not UtcNow.
    Later(deliver, notification.fireTime - Clock::Now());
}
