/*
 * Offers static senders that need no instance, and an object whose properties configure the
 * tracker.
 */
#pragma once

#include "core/analytics/AnalyticsEventKeys.h"
#include "engine/Behaviour.h"
#include "services/analytics/EventParameter.h"

// The game's front to the tracker. Parameters are sent as text: `{{"level", 3}, {"name", item->name}}`.
class AnalyticsInitializer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDebugMode MEMBER isDebugMode)
    Q_PROPERTY(int bufferingPeriod MEMBER bufferingPeriod)

public:
    static void SendEvent(const QString& name, const EventParameters& data = {});
    static void SendTutorialEvent(const QString& step);
    // The same call for those who hold an object; it adds nothing to the static one.
    void SendEventNotStatic(const QString& name, const EventParameters& data = {}) { SendEvent(name, data); }

    // This and the period are read once, in Awake(); a later change does not reach the tracker.
    bool isDebugMode = false;
    int bufferingPeriod = 30;

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};
