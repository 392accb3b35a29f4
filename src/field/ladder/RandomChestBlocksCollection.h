#pragma once

#include "engine/Assets.h"

// The rungs that a surprise box may hold, both included.
struct RandomChestBlocksPreset {
    void Members(Record& record) {
        record("MaxOpenLevel", MaxOpenLevel);
        record("MinBlock", MinBlock);
        record("MaxBlock", MaxBlock);
    }

    // Only a label: rows are found by position.
    int MaxOpenLevel = 0;
    int MinBlock = 0;
    int MaxBlock = 0;
};

// One row for each highest rung, from rung 1 on.
struct RandomChestBlocksCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    QList<RandomChestBlocksPreset> objects;
};
