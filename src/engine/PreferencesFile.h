#pragma once

#include <QString>
#include <QVariantMap>

// The SQLite file behind the preferences: one table of keys and values.
class PreferencesFile {
public:
    enum class Condition { Sound, Damaged, Unreadable };

    explicit PreferencesFile(QString path);
    ~PreferencesFile();
    Q_DISABLE_COPY_MOVE(PreferencesFile)

    // A file that does not exist yet is sound and empty.
    Condition Read(QVariantMap& values);
    // All of the changes or none; an invalid value deletes its key. `durable` waits until they are on the disk.
    bool Write(const QVariantMap& changes, bool durable);
    // Whether the journal of writes that have not reached the file yet lies beside it.
    bool HasJournal() const;
    // Renames the file and what lies beside it, its journal and SQLite's index of it, to the same name with the same
    // endings, so that the next write starts a new one. Whichever of them is there moves; all of it or none.
    bool MoveTo(const QString& path);

    const QString& LastError() const { return lastError_; }

private:
    bool Open(const QString& name, const QString& options = {});
    void Close();
    Condition ReadAt(const QString& path, QVariantMap& values);
    Condition ReadOpened(QVariantMap& values);
    bool WriteOpened(const QVariantMap& changes, bool durable);

    QString path_;
    QString connection_;
    QString lastError_;
    bool openForWriting_ = false;
};
