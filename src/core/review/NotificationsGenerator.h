#pragma once

#include <QString>

struct Notification {
    QString title;
    QString description;
    // The description has a place for the gold earned while away.
    bool needFormat = false;
};

// The texts of the reminders to come back.
class NotificationsGenerator {
public:
    // One of six, at random.
    static Notification GeneratePickGoldReminder();
};
