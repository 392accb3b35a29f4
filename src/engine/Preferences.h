#pragma once

#include "engine/PreferencesFile.h"

#include <QDir>
#include <QLockFile>
#include <QSet>

#include <functional>
#include <optional>
#include <stdexcept>

// The profile cannot be used at all; the message is for the player.
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something the player should be told about the saved game.
enum class SaveTrouble { Restored, Lost, WriteFailed };

// The key-value store that holds everything saved. Reads and writes go to memory; one frame's writes reach the file
// together. Nothing unreadable is ever overwritten: it is moved to the profile's "set-aside" folder, and the game goes
// on from the copy made at the last pause.
class Preferences {
public:
    // Throws ProfileError when another launch holds the profile, or its file is there but cannot be opened.
    explicit Preferences(const QString& profile);

    // The store of the current launch.
    static Preferences& Current();

    static QString FileIn(const QString& profile);

    bool HasKey(const QString& key) const { return values_.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    void SetString(const QString& key, const QString& value);
    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, float value);
    void DeleteKey(const QString& key);
    // This frame's writes go all the way to the disk.
    void Flush() { flushWanted_ = true; }

    // The JSON document under a key, in a version in which `check` finds no errors.
    using Check = std::function<QStringList(const QString& text)>;
    std::optional<QString> GetDocument(const QString& key, const Check& check);

    // Whether this frame has changed a key other than this one. What earlier frames changed and a failed write still
    // holds does not count: it goes to the disk with the next write all the same.
    bool HasChangesBesides(const QString& key) const;
    // At the end of each frame. A write that failed is kept and tried again a little later.
    void Commit();
    // At a pause or a quit: makes everything durable and renews the last good copy. False if it is not saved.
    bool Persist();

    // The oldest trouble that the player has not been told yet.
    std::optional<SaveTrouble> TakeTrouble();

private:
    void Set(const QString& key, const QVariant& value);
    bool WriteChanges(bool durable);
    void ReadLastGood();
    void RenewLastGood();
    void RecoverFile();
    void RecoverDocument(const QString& key, const QString& problem, const Check& check);
    QString SetAsidePath(const QString& name) const;
    void Report(SaveTrouble trouble);

    QDir profile_;
    QLockFile lock_;
    PreferencesFile file_;
    QVariantMap values_;
    QVariantMap changes_;
    // The keys changed since the last commit.
    QSet<QString> frameChanges_;
    QVariantMap lastGood_;
    // Documents that this launch has read or written, and so knows to be sound.
    QSet<QString> vouched_;
    QList<SaveTrouble> troubles_;
    int framesUntilRetry_ = 0;
    bool flushWanted_ = false;
    bool failing_ = false;
};
