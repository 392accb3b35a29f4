#pragma once

#include "engine/Assets.h"

struct LevelPreset {
    void Members(Record& record) {
        record("Level", Level);
        record("LevelExpirience", LevelExpirience);
    }

    int Level = 0;
    // The experience that completes this level.
    int LevelExpirience = 0;
};

// The first experience levels, by index. A formula takes over where they end.
struct LevelCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    QList<LevelPreset> objects;
};
