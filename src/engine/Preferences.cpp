#include "engine/Preferences.h"

#include "engine/JsonNode.h"
#include "engine/Ledger.h"
#include "engine/Log.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace {

constexpr auto kFileName = "preferences.sqlite";
constexpr auto kLastGoodName = "preferences.last-good.json";
constexpr auto kSetAsideFolder = "set-aside";
constexpr int kFramesBetweenRetries = 120;

bool LooksLikeDocument(const QVariant& value) {
    return value.toString().startsWith(u'{');
}

QStringList CheckIsObject(const QString& text) {
    return JsonIn::Read(text, JsonRules::Trial, [](const JsonIn& in) { in.ExpectObject(); });
}

bool WriteFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

Preferences::Preferences(const QString& profile)
    : profile_(profile), lock_(profile_.filePath("lock")), file_(FileIn(profile)) {
    profile_.mkpath(".");
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock() && lock_.error() == QLockFile::LockFailedError)
        throw ProfileError(Format("Delvewick is already running on the profile {0}", profile).toStdString());

    ReadLastGood();
    const PreferencesFile::Condition condition = file_.Read(values_);
    if (condition == PreferencesFile::Condition::Unreadable)
        throw ProfileError(Format("Cannot read the saved game in {0}: {1}", profile, file_.LastError()).toStdString());
    // A file cut to nothing is still a valid database, so it is known by the copy that outlived it.
    const bool emptied = values_.isEmpty() && !lastGood_.isEmpty() && profile_.exists(kFileName);
    if (condition == PreferencesFile::Condition::Damaged || emptied)
        RecoverFile();

    for (const QString& key : values_.keys()) {
        if (!LooksLikeDocument(values_[key]) && !LooksLikeDocument(lastGood_.value(key)))
            continue;
        if (const QStringList errors = CheckIsObject(GetString(key)); !errors.isEmpty())
            RecoverDocument(key, errors.first(), CheckIsObject);
    }
}

QString Preferences::FileIn(const QString& profile) {
    return QDir(profile).filePath(kFileName);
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
    vouched_.insert(key);
    if (values_.value(key) == value)
        return;
    values_.insert(key, value);
    changes_.insert(key, value);
    frameChanges_.insert(key);
}

std::optional<QString> Preferences::GetDocument(const QString& key, const Check& check) {
    if (HasKey(key)) {
        if (const QStringList errors = check(GetString(key)); !errors.isEmpty())
            RecoverDocument(key, errors.first(), check);
    }
    vouched_.insert(key);
    return HasKey(key) ? std::optional(GetString(key)) : std::nullopt;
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
    const bool written = file_.Write(changes_, durable);
    if (written) {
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
}

void Preferences::ReadLastGood() {
    QFile file(profile_.filePath(kLastGoodName));
    if (file.open(QIODevice::ReadOnly))
        lastGood_ = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
}

void Preferences::RenewLastGood() {
    QVariantMap copy = values_;
    for (const auto& [key, older] : lastGood_.asKeyValueRange()) {
        if (copy.contains(key) && LooksLikeDocument(older) && !vouched_.contains(key))
            copy.insert(key, older);
    }
    if (copy == lastGood_)
        return;
    if (WriteFile(profile_.filePath(kLastGoodName), QJsonDocument::fromVariant(copy).toJson())) {
        lastGood_ = copy;
    } else {
        Log::Warning("The spare copy of the saved game could not be renewed");
    }
}

void Preferences::RecoverFile() {
    const QString aside = SetAsidePath(kFileName);
    if (!file_.MoveTo(aside))
        throw ProfileError(Format("The saved game is damaged and cannot be moved to {0}", aside).toStdString());
    Log::Error("The saved game is damaged ({0}) and was set aside as {1}", file_.LastError(), aside);
    values_ = changes_ = lastGood_;
    Report(lastGood_.isEmpty() ? SaveTrouble::Lost : SaveTrouble::Restored);
    WriteChanges(true);
}

void Preferences::RecoverDocument(const QString& key, const QString& problem, const Check& check) {
    const QString aside = SetAsidePath(QString::fromLatin1(key.toUtf8().toPercentEncoding()) + ".json");
    // If even that cannot be written, it stays in the store under another key.
    if (!WriteFile(aside, GetString(key).toUtf8()))
        Set(key + ".unreadable", GetString(key).toUtf8().toBase64());
    Log::Error("The saved document {0} is unreadable ({1}) and was set aside as {2}", key, problem, aside);

    const QString older = lastGood_.value(key).toString();
    if (lastGood_.contains(key) && check(older).isEmpty()) {
        SetString(key, older);
        Report(SaveTrouble::Restored);
    } else {
        DeleteKey(key);
        Report(SaveTrouble::Lost);
    }
}

QString Preferences::SetAsidePath(const QString& name) const {
    profile_.mkpath(kSetAsideFolder);
    for (int number = 1;; ++number) {
        QString path = profile_.filePath(Format("{0}/{1}-{2}", kSetAsideFolder, number, name));
        if (!QFile::exists(path))
            return path;
    }
}
