/*
 * Holds the ready times in a map that the first lookup fills from the saved document and that each
 * save writes back whole. In the document a time is local text with its offset from UTC, so a
 * launch in another time zone can convert it to the local time there.
 */
#include "village/production/VillageTimers.h"

#include "engine/Clock.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"

#include <QRegularExpression>

namespace {

constexpr int kSixty = 60;

// "2026-05-01T14:03:27.51+02:00"
QString WithOffset(DateTime local) {
    // Drops the zeros that end the fraction, and the point too when no other digit follows it:
    // ".5100" becomes ".51", and ".000" disappears.
    static const QRegularExpression trailingZeros(R"(\.0*$|(\.\d*[1-9])0+$)");
    // Rounds the difference in seconds to whole minutes: 7200 gives 120, written "+02:00".
    const int minutes = qRound((local - Clock::ToUtc(local)) / kSixty);
    return local.ToIsoString().replace(trailingZeros, "\\1") +
           QString::asprintf("%c%02d:%02d", minutes < 0 ? '-' : '+', qAbs(minutes) / kSixty, qAbs(minutes) % kSixty);
}

std::optional<DateTime> AsLocal(const QString& text) {
    // A text that ends in a zone is converted to local time; one without a zone is taken as local
    // already.
    static const QRegularExpression zone(R"((Z|[+-]\d\d:\d\d)$)");
    const std::optional<DateTime> time = DateTime::Parse(text);
    return time && text.contains(zone) ? Clock::ToLocal(*time) : time;
}

// The local time of each producer's next harvest, by the name of its timer.
const bool kDeclared = SavedDocuments::Declare<QMap<QString, QString>>(VillageTimers::TIMERS_NAME,
                                                                       Saved::Keys("goods timer", Saved::kTime));

} // namespace

void VillageTimers::LoadSavedData() {
    loaded = true;
    times_.clear();
    QMap<QString, QString> texts;
    if (!LoadDocument(TIMERS_NAME, texts))
        return;
    for (auto entry = texts.cbegin(); entry != texts.cend(); ++entry) {
        if (const std::optional<DateTime> time = AsLocal(entry.value()))
            times_[entry.key()] = *time;
        else
            Log::Warning("The saved time {0} of {1} cannot be read, and its crop starts again", entry.value(),
                         entry.key());
    }
}

void VillageTimers::TellUnknown(const QStringList& producers) {
    for (const QString& name : times_.keys()) {
        if (!producers.contains(name))
            Saved::Unknown("production timer", name);
    }
}

std::optional<DateTime> VillageTimers::TryGetVillageTimer(const QString& uniqueName) {
    if (!loaded)
        LoadSavedData();
    return times_.contains(uniqueName) ? std::optional(times_[uniqueName]) : std::nullopt;
}

void VillageTimers::SaveVillageTimer(const QString& uniqueName, DateTime time) {
    times_[uniqueName] = time;
    QMap<QString, QString> texts;
    for (auto entry = times_.cbegin(); entry != times_.cend(); ++entry)
        texts[entry.key()] = WithOffset(entry.value());
    SaveDocument(TIMERS_NAME, texts);
    Log::Info("VillageGameState saved timers: {0}", Preferences::Current().GetString(TIMERS_NAME));
    Preferences::Current().Flush();
}
