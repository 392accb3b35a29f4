#include "core/progress/VersionState.h"

#include "engine/Run.h"

#include <QVersionNumber>

void VersionState::SetVersion(const QString& value) {
    version = value;
    Save();
}

void VersionState::UpdateVersion() {
    SetVersion(Run::Version());
}

bool VersionState::IsHigherVersion() const {
    // As plain lists, so that a missing part is lower than any present one: 1.2 comes before 1.2.0.
    return QVersionNumber::fromString(Run::Version()).segments() > QVersionNumber::fromString(version).segments();
}
