#pragma once

#include "engine/DateTime.h"
#include "engine/Single.h"

// When the game was first started, in UTC.
class InstallData : public Lazy<InstallData> {
public:
    // Reads the stored date, or records this moment if there is none.
    void SetInstallDateTime();
    DateTime GetInstallDateTime();

private:
    DateTime installDate;
};
