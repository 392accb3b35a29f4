#pragma once

#include "engine/SavedDocument.h"

// The version of the game that last ran, by which the migrations recognise an old save.
class VersionState : public SavedDocument<VersionState> {
public:
    static constexpr auto kKey = "Version";

    void Members(Record& record) { record("version", version); }

    const QString& Version() const { return version; }
    void SetVersion(const QString& value);
    void UpdateVersion();

    // This launch found no saved field. Not stored.
    bool IsFirstLaunch() const { return _isFirstLaunch; }
    void SetIsFirstLaunch(bool value) { _isFirstLaunch = value; }

    // The save is from before versions were recorded.
    bool IsOutdatedVersion() const { return !_isFirstLaunch && version.isEmpty(); }
    // The game is newer than the save. A version that cannot be read counts as older than any.
    bool IsHigherVersion() const;

private:
    QString version;
    bool _isFirstLaunch = false;
};
