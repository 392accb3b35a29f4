#include "engine/PreferencesFile.h"

#include "engine/Log.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace {

// What lies beside the file while it is in use: the journal of the latest writes, and SQLite's index of it.
const QStringList kCompanions{"-wal", "-shm"};

// SQLite's codes for a malformed statement (here: our table is missing), a corrupt file and a file of another kind.
bool MeansDamage(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 1 || code == 11 || code == 26;
}

} // namespace

PreferencesFile::PreferencesFile(QString path)
    : path_(std::move(path)), connection_(QString::number(reinterpret_cast<quintptr>(this))) {
    QSqlDatabase::addDatabase("QSQLITE", connection_);
}

PreferencesFile::~PreferencesFile() {
    Close();
    QSqlDatabase::removeDatabase(connection_);
}

bool PreferencesFile::Open(const QString& name, const QString& options) {
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    database.setDatabaseName(name);
    // A file that someone else holds must not stall a frame; the write is tried again later.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0;" + options);
    if (!database.open())
        lastError_ = database.lastError().text();
    return database.isOpen();
}

void PreferencesFile::Close() {
    QSqlDatabase::database(connection_, false).close();
    openForWriting_ = false;
}

PreferencesFile::Condition PreferencesFile::Read(QVariantMap& values) {
    if (!QFile::exists(path_))
        return Condition::Sound;
    // SQLite changes a journal as it opens the file: it takes it into the file as the last connection closes, and
    // erases it beside a file cut to nothing. Until the file is known to be sound, or has been set aside with its
    // journal, the latest play that the journal holds is only read, from a copy of the three.
    if (std::ranges::any_of(kCompanions, [&](const QString& suffix) { return QFile::exists(path_ + suffix); })) {
        const QTemporaryDir scratch;
        const QString copy = QDir(scratch.path()).filePath("preferences.sqlite");
        bool copied = scratch.isValid();
        for (const QString& suffix : QStringList{""} + kCompanions) {
            if (copied && QFile::exists(path_ + suffix)) {
                // Read-only originals would leave SQLite unable to take up the journal of the copy.
                copied = QFile::copy(path_ + suffix, copy + suffix) &&
                         QFile::setPermissions(copy + suffix, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        if (copied)
            return ReadAt(copy, values);
        Log::Warning("The saved game cannot be copied to be read, and is read where it is");
    }
    return ReadAt(path_, values);
}

PreferencesFile::Condition PreferencesFile::ReadAt(const QString& path, QVariantMap& values) {
    Condition condition = Open(path) ? ReadOpened(values) : Condition::Unreadable;
    Close();
    // In a read-only folder SQLite cannot make its index of the journal, and reads only if promised that nothing moves.
    if (condition == Condition::Unreadable &&
        Open(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + "?immutable=1",
             "QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")) {
        condition = ReadOpened(values);
        Close();
    }
    return condition;
}

PreferencesFile::Condition PreferencesFile::ReadOpened(QVariantMap& values) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    const auto failure = [&] {
        lastError_ = query.lastError().text();
        values.clear();
        return MeansDamage(query.lastError()) ? Condition::Damaged : Condition::Unreadable;
    };
    if (!query.exec("PRAGMA quick_check") || !query.next())
        return failure();
    if (query.value(0) != "ok") {
        lastError_ = query.value(0).toString();
        return Condition::Damaged;
    }
    // A first launch that was cut off may have left the file without its table.
    if (!query.exec("SELECT 1 FROM sqlite_master"))
        return failure();
    if (!query.next())
        return Condition::Sound;
    if (!query.exec("SELECT key, value FROM preferences"))
        return failure();
    while (query.next())
        values.insert(query.value(0).toString(), query.value(1));
    return query.lastError().isValid() ? failure() : Condition::Sound;
}

bool PreferencesFile::Write(const QVariantMap& changes, bool durable) {
    if ((openForWriting_ || Open(path_)) && WriteOpened(changes, durable))
        return true;
    // Closing rolls back whatever was begun, and the next attempt starts afresh.
    Close();
    return false;
}

bool PreferencesFile::WriteOpened(const QVariantMap& changes, bool durable) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    const auto run = [&](const QString& statement, const QVariantList& values = {}) {
        bool done = query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        done = done && query.exec();
        if (!done)
            lastError_ = query.lastError().text();
        query.finish();
        return done;
    };

    if (!openForWriting_) {
        openForWriting_ = run("PRAGMA journal_mode=WAL") && run("PRAGMA synchronous=NORMAL") &&
                          run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    }
    if (!openForWriting_ || !run("BEGIN IMMEDIATE"))
        return false;
    for (const auto& [key, value] : changes.asKeyValueRange()) {
        const bool stored = value.isValid() ? run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value})
                                            : run("DELETE FROM preferences WHERE key = ?", {key});
        if (!stored)
            return false;
    }
    return run("COMMIT") && (!durable || run("PRAGMA wal_checkpoint(FULL)"));
}

bool PreferencesFile::HasJournal() const {
    return QFile::exists(path_ + "-wal");
}

bool PreferencesFile::MoveTo(const QString& path) {
    Close();
    // The journal goes first, since one left behind would be taken for the journal of the next file. Whatever of the
    // three has moved comes back if the rest cannot follow.
    QStringList moved;
    for (const QString& suffix : kCompanions + QStringList{""}) {
        if (!QFile::exists(path_ + suffix))
            continue;
        if (!QFile::rename(path_ + suffix, path + suffix)) {
            lastError_ = "it cannot be moved to " + path + suffix;
            for (const QString& back : std::as_const(moved))
                QFile::rename(path + back, path_ + back);
            return false;
        }
        moved.append(suffix);
    }
    return true;
}
