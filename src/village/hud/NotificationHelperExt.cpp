/*
 * Looks a name up in the list of entries set from QML and shows the first match as a toast, its
 * text translated from a key. A name that matches no entry shows nothing.
 */
#include "village/hud/NotificationHelperExt.h"

#include "engine/Localization.h"
#include "ui/Toasts.h"

void NotificationHelperExt::ShowNotificationWithName(const QString& name) {
    for (const QVariant& entry : std::as_const(namedNotifications)) {
        const QVariantMap notificationData = entry.toMap();
        if (notificationData["name"] == name) {
            return Toasts::Instance()->Show({.style = styleID,
                                             .text = Localization::Translate(notificationData["text"].toString()),
                                             .sprite = notificationData["sprite"].toString()});
        }
    }
}
