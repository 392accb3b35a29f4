/*
 * Writes each event as one line of JSON to a file in the profile folder and passes the same line
 * to listeners. The file is limited in size: when the next line would not fit, the current file
 * becomes the old one and a new one begins. Flushing is put off and shared, and a file error ends
 * the writing.
 */
#include "services/analytics/EventJournal.h"

#include "engine/JsonNode.h"
#include "engine/Log.h"
#include "engine/Run.h"
#include "services/Later.h"

#include <QDir>

namespace {

QString InProfile(const QString& name) {
    return QDir(Run::Options().profile).filePath(name);
}

void WriteParameter(JsonOut out, const EventParameter& parameter) {
    if (const auto* whole = std::get_if<qint64>(&parameter.number)) {
        out.Set(*whole);
    } else if (const auto* real = std::get_if<double>(&parameter.number)) {
        out.Set(*real);
    } else {
        out.Set(parameter.text);
    }
}

QString LineOf(const QString& sink, const QString& name, const EventParameters& parameters) {
    return JsonOut::Write([&](JsonOut out) {
        out.MakeObject();
        out.Member("sink").Set(sink);
        out.Member("name").Set(name);
        const JsonOut values = out.Member("parameters");
        values.MakeObject();
        for (const EventParameter& parameter : parameters)
            WriteParameter(values.Member(qUtf8Printable(parameter.name)), parameter);
    });
}

} // namespace

EventJournal::EventJournal() : file_(InProfile("events.jsonl")) {
    Open();
    Run::OnAboutToPersist.Add(this, &EventJournal::Flush);
}

void EventJournal::Append(const QString& sink, const QString& name, const EventParameters& parameters) {
    const QString line = LineOf(sink, name, parameters);
    // Listeners get the line even when the file is closed.
    OnLine.Raise(line);

    const QByteArray bytes = line.toUtf8() + '\n';
    if (file_.isOpen() && bytes_ + bytes.size() > kMostBytes)
        StartNewFile();
    if (!file_.isOpen())
        return;
    file_.write(bytes);
    bytes_ += bytes.size();
    // Only the first event since the last flush schedules one, so ten events in a frame cost a
    // single flush.
    if (!std::exchange(flushDue_, true))
        Later([this] { Flush(); });
}

void EventJournal::Flush() {
    flushDue_ = false;
    if (file_.isOpen() && !file_.flush())
        Abandon();
}

void EventJournal::Open() {
    if (!file_.open(QIODevice::Append))
        return Abandon();
    // Appending continues an earlier file, so its existing bytes count towards the limit.
    bytes_ = file_.size();
}

void EventJournal::StartNewFile() {
    const QString old = InProfile("events.old.jsonl");
    file_.close();
    // `QFile::rename` does not overwrite, so the previous old file has to go first.
    QFile::remove(old);
    QFile::rename(file_.fileName(), old) ? Open() : Abandon();
}

void EventJournal::Abandon() {
    Log::Error("Events are no longer written to {0}: {1}", file_.fileName(), file_.errorString());
    // Nothing reopens the file after this, since `StartNewFile` is reached only while it is open.
    file_.close();
}
