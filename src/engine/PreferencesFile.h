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
    // Renames the file and its journal, so that the next write starts a new one.
    bool MoveTo(const QString& path);

    const QString& LastError() const { return lastError_; }

private:
    bool Open(const QString& name, const QString& options = {});
    void Close();
    Condition ReadOpened(QVariantMap& values);
    bool WriteOpened(const QVariantMap& changes, bool durable);

    QString path_;
    QString connection_;
    QString lastError_;
    bool openForWriting_ = false;
};
