#include "engine/Preferences.h"

#include "engine/EnumName.h"
#include "engine/Format.h"
#include "engine/JsonNode.h"
#include "engine/Ledger.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SavedDocument.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

namespace {

constexpr auto kFileName = "preferences.sqlite";
constexpr auto kLastGoodName = "preferences.last-good.json";
constexpr auto kSetAsideFolder = "set-aside";
// Which game the store holds: made with a new one, it goes into every spare copy and comes back with it. A spare copy
// without it was made before there was any, and is taken to be of the game in the store.
constexpr auto kLineageKey = "SaveLineage";
constexpr int kFramesBetweenRetries = 120;
// The restores and losses that the player has not yet dismissed the notice of, by name, so that a launch that ends
// before it shows one leaves it to the next. The game removes it once they are all dismissed.
constexpr auto kUntoldKey = "UntoldSaveTroubles";
const bool kDeclared = (Preferences::DeclareRemovable(kUntoldKey), SavedDocuments::DeclareValue<QString>(kUntoldKey));
// A failed write or copy is tried again, and told again if it fails again, at every launch.
constexpr SaveTrouble kLastingTroubles[] = {SaveTrouble::Restored, SaveTrouble::Lost};

struct Reader {
    Preferences::Trial trial;
    Preferences::Completion complete;
};

struct NamedReader {
    QString namingKey;
    std::function<QString(const QString&)> name;
    Reader reader;
};

struct Readers {
    QMap<QString, Reader> byKey;
    QList<NamedReader> named;
    QSet<QString> removable;
};

Readers& DeclaredReaders() {
    static Readers readers;
    return readers;
}

// The reader of the document under a key, among these values; none when nothing in the game reads it.
Reader ReaderOf(const QString& key, const QVariantMap& values) {
    const Readers& readers = DeclaredReaders();
    if (const auto found = readers.byKey.find(key); found != readers.byKey.end())
        return *found;
    for (const NamedReader& named : readers.named) {
        if (values.contains(named.namingKey) && named.name(values[named.namingKey].toString()) == key)
            return named.reader;
    }
    return {};
}

bool WriteFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

ProfileError::ProfileError(const QString& key, const QStringList& values)
    : std::runtime_error(FormatList(Localization::Terms("en").value(key, key), values).toStdString()), key(key),
      values(values) {}

Preferences::Preferences(const QString& profile)
    : profile_(profile), lock_(profile_.filePath("lock")), file_(FileIn(profile)) {
    if (!profile_.mkpath("."))
        throw ProfileError("ProfileError.CannotMake", {profile});
    if (lock_.Take() == ProfileLock::Hold::Busy)
        throw ProfileError("ProfileError.Busy", {profile});

    condition_ = file_.Read(values_);
    if (condition_ == PreferencesFile::Condition::Unreadable)
        throw ProfileError("ProfileError.Unreadable", {profile, file_.LastError()});
    KeepUntoldOf(values_);
    ReadLastGood();
}

QString Preferences::FileIn(const QString& profile) {
    return QDir(profile).filePath(kFileName);
}

void Preferences::DeclareReader(const QString& key, Trial trial, Completion complete) {
    DeclaredReaders().byKey.insert(key, {std::move(trial), std::move(complete)});
}

void Preferences::DeclareNamedReader(const QString& namingKey, std::function<QString(const QString&)> name, Trial trial,
                                     Completion complete) {
    DeclaredReaders().named.append({namingKey, std::move(name), {std::move(trial), std::move(complete)}});
}

std::optional<QString> Preferences::Completed(const QString& key, const QString& text, const QVariantMap& values) {
    const Reader reader = ReaderOf(key, values);
    if (!reader.trial || !reader.complete || !reader.trial(text).errors.isEmpty())
        return std::nullopt;
    return reader.complete(text);
}

void Preferences::DeclareRemovable(const QString& key) {
    DeclaredReaders().removable.insert(key);
}

bool Preferences::IsRemovable(const QString& key) {
    return DeclaredReaders().removable.contains(key);
}

// The spare copy is one moment of every document, and so is the file: a document taken from the one and put with the
// others of the other could hold a block, an item or a coin twice, or not at all. So the game goes on either from the
// file as a whole or from the spare copy as a whole, and what cannot be read in the one it goes on from starts afresh.
// A file that reads, but lacks what the spare copy holds, is damaged all the same: the game writes every document
// whole, and removes none but those declared removable.
void Preferences::Settle() {
    const bool fileLost = condition_ == PreferencesFile::Condition::Damaged || values_.isEmpty();
    const QMap<QString, JsonTrial> trials = fileLost ? QMap<QString, JsonTrial>() : Trials(values_);
    const QStringList unreadable = Unreadable(trials, kFileName);
    const bool spareReads = spareFound_ && spareProblem_.isEmpty();
    const QMap<QString, JsonTrial> spareTrials = spareReads ? Trials(lastGood_) : QMap<QString, JsonTrial>();
    const QStringList spareUnreadable = Unreadable(spareTrials, kLastGoodName);
    const bool spareWhole = spareReads && spareUnreadable.isEmpty();
    const QStringList lacking = !fileLost && unreadable.isEmpty() && spareWhole && SpareIsOfThisGame()
                                    ? LessThanSpare(trials, spareTrials)
                                    : QStringList();
    // The journal of a file that is missing or cut to nothing is lost with it, and SQLite would erase it as it opens
    // the next file. It goes aside with whatever there is of the file. A file that holds a database, but nothing in
    // it, is what a first launch leaves when it ends as it makes the file, and keeps its journal.
    const bool journalLost = condition_ == PreferencesFile::Condition::Sound && values_.isEmpty() &&
                             file_.HasJournal() && QFileInfo(profile_.filePath(kFileName)).size() == 0;
    if (journalLost) {
        const QString aside = SetAsidePath(kFileName, Numbering::OfItsOwn);
        if (file_.MoveTo(aside))
            Log::Error("The journal of a saved game that is missing or holds nothing was set aside under {0}", aside);
    }

    bool restored = false;
    if (fileLost && spareReads) {
        // A file cut to nothing is still a valid database, so it is known by the copy that outlived it.
        RestoreFromSpare(spareUnreadable);
        restored = true;
    } else if (fileLost) {
        if (condition_ == PreferencesFile::Condition::Damaged)
            SetFileAside(file_.LastError());
        // Without either, this is a new game; with an unreadable spare copy or a journal alone, a lost one.
        if (condition_ == PreferencesFile::Condition::Damaged || spareFound_ || journalLost)
            Report(SaveTrouble::Lost);
    } else if (!unreadable.isEmpty() && spareWhole && SpareIsOfThisGame()) {
        RestoreFromSpare({});
        restored = true;
    } else if (!lacking.isEmpty()) {
        RestoreFromSpare({}, "it lacks what the spare copy holds: " + lacking.join(", "));
        restored = true;
    } else if (!unreadable.isEmpty()) {
        for (const QString& key : unreadable) {
            SetDocumentAside(key, "it cannot be read, and there is no spare copy of this game that can");
            DeleteKey(key);
        }
        Report(SaveTrouble::Lost);
    }
    // Where there is nothing better to go back to, a document that lacks a member plays on with what the game makes of
    // its absence: a new field, the first run again, a default.
    for (const auto& [key, trial] : (restored ? spareTrials : trials).asKeyValueRange()) {
        if (!trial.gaps.isEmpty() && trial.errors.isEmpty() && values_.contains(key))
            Log::Warning("The saved document {0} lacks {1}, and plays on without it", key, trial.gaps.join(", "));
    }

    // The next pause renews the spare copy, which must not overwrite one that cannot be read, or one of another game.
    if (spareFound_ && !spareWhole) {
        SetSpareAside(spareProblem_.isEmpty() ? "a document in it cannot be read" : spareProblem_);
    } else if (spareFound_ && !SpareIsOfThisGame()) {
        SetSpareAside("it is a copy of another game than the saved one");
    }
    // It goes with the first write, and does not make one of its own.
    if (!values_.contains(kLineageKey)) {
        values_.insert(kLineageKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
        lineageUnwritten_ = true;
    }
}

QMap<QString, JsonTrial> Preferences::Trials(const QVariantMap& values) {
    QMap<QString, JsonTrial> trials;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        if (const Trial trial = ReaderOf(key, values).trial)
            trials.insert(key, trial(value.toString()));
    }
    return trials;
}

QStringList Preferences::Unreadable(const QMap<QString, JsonTrial>& trials, const QString& where) {
    QStringList keys;
    for (const auto& [key, trial] : trials.asKeyValueRange()) {
        if (!trial.errors.isEmpty()) {
            Log::Error("The saved document {0} in {1} cannot be read: {2}", key, where, trial.errors.first());
            keys.append(key);
        }
    }
    return keys;
}

QStringList Preferences::LessThanSpare(const QMap<QString, JsonTrial>& trials,
                                       const QMap<QString, JsonTrial>& spareTrials) const {
    QStringList lacking;
    for (const QString& key : lastGood_.keys()) {
        if (!values_.contains(key) && !IsRemovable(key)) {
            Log::Error("The saved game lacks {0}, which its spare copy holds", key);
            lacking.append(key);
        }
    }
    // A document of an older build may lack a member in both, and the spare copy is no better for it.
    for (const auto& [key, trial] : trials.asKeyValueRange()) {
        const auto spare = spareTrials.find(key);
        if (spare == spareTrials.end())
            continue;
        QStringList gaps = trial.gaps;
        gaps.removeIf([&](const QString& gap) { return spare->gaps.contains(gap); });
        if (!gaps.isEmpty()) {
            Log::Error("The saved document {0} lacks {1}, which its spare copy holds", key, gaps.join(", "));
            lacking.append(key);
        }
    }
    return lacking;
}

// A file without a lineage, where the spare copy has one, has lost it: the first write of a game puts it into the file,
// before any pause can copy it, so the copy is of this game and the file lacks what it holds.
bool Preferences::SpareIsOfThisGame() const {
    const QString spare = lastGood_.value(kLineageKey).toString();
    const QString file = values_.value(kLineageKey).toString();
    return spare.isEmpty() || file.isEmpty() || spare == file;
}

void Preferences::RestoreFromSpare(const QStringList& unreadable, const QString& problem) {
    if (profile_.exists(kFileName))
        SetFileAside(condition_ == PreferencesFile::Condition::Damaged ? file_.LastError()
                     : values_.isEmpty()                               ? QString("it holds nothing")
                                                                       : problem);
    values_ = lastGood_;
    for (const QString& key : unreadable)
        values_.remove(key);
    // A notice that was still untold at the pause of the spare copy is untold now, whatever became of the file.
    KeepUntoldOf(values_);
    changes_ = values_;
    Log::Error("The game goes on from the spare copy {0}", profile_.filePath(kLastGoodName));
    Report(unreadable.isEmpty() ? SaveTrouble::Restored : SaveTrouble::Lost);
    WriteChanges(true);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) const {
    bool isNumber = false;
    const int number = values_.value(key).toInt(&isNumber);
    return isNumber ? number : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) const {
    bool isNumber = false;
    const float number = values_.value(key).toFloat(&isNumber);
    return isNumber && std::isfinite(number) ? number : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) {
    // SQL would store a null string as NULL.
    Set(key, value.isNull() ? QString("") : value);
}

void Preferences::SetInt(const QString& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const QString& key, float value) {
    Set(key, static_cast<double>(value));
}

void Preferences::DeleteKey(const QString& key) {
    if (values_.remove(key) == 0)
        return;
    changes_.insert(key, {});
    frameChanges_.insert(key);
}

void Preferences::Set(const QString& key, const QVariant& value) {
    if (values_.value(key) == value)
        return;
    values_.insert(key, value);
    changes_.insert(key, value);
    frameChanges_.insert(key);
}

std::optional<QString> Preferences::GetDocument(const QString& key, const Check& check) {
    if (!HasKey(key))
        return std::nullopt;
    if (!ReaderOf(key, values_).trial)
        qWarning("No reader is declared for the saved document %s", qUtf8Printable(key));
    // Every declared document was read at the launch, so this one is not declared, and play has begun: the document
    // cannot come back alone from the spare copy, where it might disagree with the others.
    if (const QStringList errors = check(GetString(key)); !errors.isEmpty()) {
        SetDocumentAside(key, errors.first());
        DeleteKey(key);
        Report(SaveTrouble::Lost);
        return std::nullopt;
    }
    return GetString(key);
}

bool Preferences::HasChangesBesides(const QString& key) const {
    return frameChanges_.size() > (frameChanges_.contains(key) ? 1 : 0);
}

void Preferences::Commit() {
    frameChanges_.clear();
    if (failing_ && --framesUntilRetry_ > 0)
        return;
    if (!changes_.isEmpty() || flushWanted_)
        WriteChanges(flushWanted_);
}

bool Preferences::Persist() {
    if (!WriteChanges(true))
        return false;
    RenewLastGood();
    return true;
}

bool Preferences::WriteChanges(bool durable) {
    const Ledger::Entry entry("writing the save");
    if (Ledger::IsOn()) {
        for (const QString& key : changes_.keys())
            Ledger::Note("written: " + key, 0);
    }
    if (lineageUnwritten_)
        changes_.insert(kLineageKey, values_.value(kLineageKey));
    const bool written = file_.Write(changes_, durable);
    if (written) {
        lineageUnwritten_ = false;
        changes_.clear();
        frameChanges_.clear();
        flushWanted_ = false;
    } else if (!failing_) {
        Log::Error("The game could not be saved, and will try again: {0}", file_.LastError());
        Report(SaveTrouble::WriteFailed);
    }
    failing_ = !written;
    framesUntilRetry_ = kFramesBetweenRetries;
    return written;
}

std::optional<SaveTrouble> Preferences::TakeTrouble() {
    return troubles_.isEmpty() ? std::nullopt : std::optional(troubles_.takeFirst());
}

void Preferences::Report(SaveTrouble trouble) {
    if (!troubles_.contains(trouble))
        troubles_.append(trouble);
    if (std::ranges::find(kLastingTroubles, trouble) == std::end(kLastingTroubles))
        return;
    if (!untold_.contains(trouble))
        untold_.append(trouble);
    KeepUntold();
}

void Preferences::Dismiss(SaveTrouble trouble) {
    if (untold_.removeAll(trouble) > 0)
        KeepUntold();
}

void Preferences::KeepUntoldOf(const QVariantMap& values) {
    // In the order in which they came about, the oldest first.
    for (const QString& name : values.value(kUntoldKey).toString().split(' ')) {
        for (const SaveTrouble trouble : kLastingTroubles) {
            if (name == EnumName(trouble) && !untold_.contains(trouble)) {
                untold_.append(trouble);
                troubles_.append(trouble);
            }
        }
    }
}

void Preferences::KeepUntold() {
    if (untold_.isEmpty())
        return DeleteKey(kUntoldKey);
    QStringList names;
    for (const SaveTrouble trouble : std::as_const(untold_))
        names.append(EnumName(trouble));
    SetString(kUntoldKey, names.join(' '));
}

void Preferences::ReadLastGood() {
    QFile file(profile_.filePath(kLastGoodName));
    spareFound_ = file.exists();
    if (!spareFound_)
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        spareProblem_ = file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        spareProblem_ = Format("{0} at byte {1}", error.errorString(), error.offset);
    } else if (!document.isObject()) {
        spareProblem_ = "it is not a JSON object";
    } else {
        lastGood_ = document.toVariant().toMap();
    }
}

void Preferences::RenewLastGood() {
    if (values_ == lastGood_)
        return;
    if (!spareStuck_ && WriteFile(profile_.filePath(kLastGoodName), QJsonDocument::fromVariant(values_).toJson())) {
        lastGood_ = values_;
        copyFailing_ = false;
        return;
    }
    Log::Warning("The spare copy of the saved game could not be renewed");
    if (!std::exchange(copyFailing_, true))
        Report(SaveTrouble::CopyFailed);
}

void Preferences::SetFileAside(const QString& problem) {
    const QString aside = SetAsidePath(kFileName, Numbering::OfItsOwn);
    if (!file_.MoveTo(aside))
        throw ProfileError("ProfileError.Immovable", {profile_.path(), aside});
    Log::Error("The saved game was set aside as {0}: {1}", aside, problem);
}

void Preferences::SetSpareAside(const QString& problem) {
    const QString aside = SetAsidePath(kLastGoodName);
    if (QFile::rename(profile_.filePath(kLastGoodName), aside)) {
        Log::Error("The spare copy of the saved game was set aside as {0}: {1}", aside, problem);
    } else {
        spareStuck_ = true;
        Log::Error("The spare copy of the saved game cannot be set aside, and is kept as it is: {0}", problem);
    }
    lastGood_.clear();
}

void Preferences::SetDocumentAside(const QString& key, const QString& problem) {
    const QString aside = SetAsidePath(QString::fromLatin1(key.toUtf8().toPercentEncoding()) + ".json");
    // If even that cannot be written, it stays in the store under another key.
    if (!WriteFile(aside, GetString(key).toUtf8()))
        Set(key + ".unreadable", GetString(key).toUtf8().toBase64());
    Log::Error("The saved document {0} was set aside as {1}: {2}", key, aside, problem);
}

QString Preferences::SetAsidePath(const QString& name, Numbering numbering) const {
    profile_.mkpath(kSetAsideFolder);
    QSet<int> taken;
    if (numbering == Numbering::OfItsOwn) {
        for (const QString& entry : QDir(profile_.filePath(kSetAsideFolder)).entryList(QDir::AllEntries | QDir::Hidden))
            taken.insert(entry.section('-', 0, 0).toInt());
    }
    for (int number = 1;; ++number) {
        QString path = profile_.filePath(Format("{0}/{1}-{2}", kSetAsideFolder, number, name));
        if (!taken.contains(number) && !QFile::exists(path))
            return path;
    }
}
