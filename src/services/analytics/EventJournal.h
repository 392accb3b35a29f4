#pragma once

#include "engine/Event.h"
#include "engine/Single.h"
#include "services/analytics/EventParameter.h"

#include <QFile>

// "events.jsonl" in the profile: one line {"sink", "name", "parameters"} for each analytics event. A full file becomes
// "events.old.jsonl", in place of the one before it.
class EventJournal : public Lazy<EventJournal> {
public:
    static constexpr qint64 kMostBytes = 512 * 1024;

    EventJournal();

    void Append(const QString& sink, const QString& name, const EventParameters& parameters);
    // Happens by itself on the next frame.
    void Flush();

    static inline Event<const QString&> OnLine;

private:
    void Open();
    void StartNewFile();
    void Abandon();

    QFile file_;
    qint64 bytes_ = 0;
    bool flushDue_ = false;
};
