#pragma once

#include "engine/DateTime.h"

#include <QMap>

// When each producer's crop is ready, in local time, kept across launches.
class VillageTimers {
public:
    static constexpr auto TIMERS_NAME = "VillageGameTimers";

    void LoadSavedData();
    std::optional<DateTime> TryGetVillageTimer(const QString& uniqueName);
    void SaveVillageTimer(const QString& uniqueName, DateTime time);
    // Says in the log which saved timers belong to none of these producers; they stay, for a build that has them.
    void TellUnknown(const QStringList& producers);

private:
    QMap<QString, DateTime> times_;
    bool loaded = false;
};
