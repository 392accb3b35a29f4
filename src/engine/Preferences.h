#pragma once

#include "engine/JsonNode.h"
#include "engine/PreferencesFile.h"
#include "engine/ProfileLock.h"

#include <QDir>
#include <QSet>

#include <functional>
#include <optional>
#include <stdexcept>

// The profile cannot be used at all. `what` says why in English, for the console; the player is shown the text of
// `key` in data/text, with `values` filled in.
struct ProfileError : std::runtime_error {
    ProfileError(const QString& key, const QStringList& values);

    QString key;
    QStringList values;
};

// Something the player should be told about the saved game.
enum class SaveTrouble { Restored, Lost, WriteFailed, CopyFailed };

// The key-value store that holds everything saved. Reads and writes go to memory; one frame's writes reach the file
// together. Each pause leaves a spare copy of the whole store, from which the game comes back when its file is damaged
// or missing, or a document in it cannot be read. Nothing unreadable is ever overwritten: it is moved to the profile's
// "set-aside" folder first.
class Preferences {
public:
    // Throws ProfileError when another launch holds the profile, the profile cannot be made, or its file is there but
    // cannot be opened.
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

    // What keeps a document from being read; nothing when it can be.
    using Check = std::function<QStringList(const QString& text)>;
    // The same, and what the document lacks of what the game always writes (TryReading).
    using Trial = std::function<JsonTrial(const QString& text)>;
    // The document as the game reads it, written whole: what the text leaves out at the values of a new one.
    using Completion = std::function<QString(const QString& text)>;
    // Each kind of document says how it is read, once for the program, so that the store can try every one of them
    // before anything is taken into play. The key of a document that the game names at run time is named by a member
    // of another document, which `name` finds in that document's text.
    static void DeclareReader(const QString& key, Trial trial, Completion complete = {});
    static void DeclareNamedReader(const QString& namingKey, std::function<QString(const QString& text)> name,
                                   Trial trial, Completion complete = {});
    // The text under a key among these values, written whole, for a document made by hand (the developer tools);
    // nothing when no reader of the key says how, or the text cannot be read.
    static std::optional<QString> Completed(const QString& key, const QString& text, const QVariantMap& values);
    std::optional<QString> Completed(const QString& key, const QString& text) const {
        return Completed(key, text, values_);
    }
    // A key that the game itself removes once it has done with it (a reward once paid), so that a file may lack it
    // where an older spare copy still holds it.
    static void DeclareRemovable(const QString& key);
    static bool IsRemovable(const QString& key);

    // Once the launch is running, and before anybody reads the store: when the file is damaged or missing, one of its
    // documents cannot be read by its reader, lacks what the spare copy's version of it holds, or is missing while the
    // spare copy holds it and the game does not remove it itself, the whole game comes back from the spare copy.
    // Throws ProfileError when what it replaces cannot be set aside.
    void Settle();

    // The JSON document under a key, in a version in which `check` finds no errors.
    std::optional<QString> GetDocument(const QString& key, const Check& check);

    // Whether this frame has changed a key other than this one. What earlier frames changed and a failed write still
    // holds does not count: it goes to the disk with the next write all the same.
    bool HasChangesBesides(const QString& key) const;
    // At the end of each frame. A write that failed is kept and tried again a little later.
    void Commit();
    // At a pause or a quit: makes everything durable and renews the last good copy. False if it is not saved.
    bool Persist();

    // The oldest trouble that the player has not been told yet. A restore or a loss is told again at each launch until
    // the player has dismissed its notice.
    std::optional<SaveTrouble> TakeTrouble();
    void Dismiss(SaveTrouble trouble);

private:
    void Set(const QString& key, const QVariant& value);
    bool WriteChanges(bool durable);
    void ReadLastGood();
    void RenewLastGood();
    // What the readers found in each document among `values` that they read.
    static QMap<QString, JsonTrial> Trials(const QVariantMap& values);
    // The keys of the documents that their readers cannot read, each said in the log.
    static QStringList Unreadable(const QMap<QString, JsonTrial>& trials, const QString& where);
    // What the file holds less than the spare copy, each said in the log: a key that it lacks, and a document that
    // lacks what the spare copy's version of it holds.
    QStringList LessThanSpare(const QMap<QString, JsonTrial>& trials,
                              const QMap<QString, JsonTrial>& spareTrials) const;
    bool SpareIsOfThisGame() const;
    void RestoreFromSpare(const QStringList& unreadable, const QString& problem = "a document in it cannot be read");
    void SetFileAside(const QString& problem);
    void SetSpareAside(const QString& problem);
    void SetDocumentAside(const QString& key, const QString& problem);
    enum class Numbering {
        // The lowest number under which nothing of that name is set aside.
        ByName,
        // One that nothing set aside has: the file's journal, set aside beside it under its name, must not be
        // joined by another's, nor be taken for the journal of a file set aside before.
        OfItsOwn,
    };
    QString SetAsidePath(const QString& name, Numbering numbering = Numbering::ByName) const;
    void Report(SaveTrouble trouble);
    // Takes up the notices that these values keep as untold.
    void KeepUntoldOf(const QVariantMap& values);
    void KeepUntold();

    QDir profile_;
    ProfileLock lock_;
    PreferencesFile file_;
    PreferencesFile::Condition condition_ = PreferencesFile::Condition::Sound;
    QVariantMap values_;
    QVariantMap changes_;
    // The keys changed since the last commit.
    QSet<QString> frameChanges_;
    // The spare copy, as it is on the disk.
    QVariantMap lastGood_;
    bool spareFound_ = false;
    // Empty while the spare copy reads as a whole.
    QString spareProblem_;
    // An unreadable spare copy that could not be set aside must not be overwritten either.
    bool spareStuck_ = false;
    QList<SaveTrouble> troubles_;
    // The restores and losses whose notice has not been dismissed, as the store keeps them.
    QList<SaveTrouble> untold_;
    int framesUntilRetry_ = 0;
    bool flushWanted_ = false;
    bool failing_ = false;
    bool copyFailing_ = false;
    bool lineageUnwritten_ = false;
};
