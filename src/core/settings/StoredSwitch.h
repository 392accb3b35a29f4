#pragma once

#include "engine/Preferences.h"

// A setting that is on until the player turns it off.
struct StoredSwitch {
    bool IsOn() const { return Preferences::Current().GetInt(key, 1) == 1; }
    void Set(bool on) const { Preferences::Current().SetInt(key, on ? 1 : 0); }

    const char* key;
};
