#pragma once

#include "engine/Behaviour.h"

// Turns the name of an alert into a toast.
class NotificationHelperExt : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleID MEMBER styleID)
    // Each has a `name`, and the `text` key and `sprite` of its toast.
    Q_PROPERTY(QVariantList namedNotifications MEMBER namedNotifications)

public:
    Q_INVOKABLE void ShowNotificationWithName(const QString& name);

private:
    QString styleID = "VillageAlerts";
    QVariantList namedNotifications;
};
