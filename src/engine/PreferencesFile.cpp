#include "engine/PreferencesFile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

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
    Condition condition = Open(path_) ? ReadOpened(values) : Condition::Unreadable;
    Close();
    // In a read-only folder SQLite cannot make its index of the journal, and reads only if promised that nothing moves.
    if (condition == Condition::Unreadable &&
        Open(QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded) + "?immutable=1",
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

bool PreferencesFile::MoveTo(const QString& path) {
    Close();
    QFile::rename(path_ + "-wal", path + "-wal");
    QFile::remove(path_ + "-shm");
    return QFile::rename(path_, path);
}
