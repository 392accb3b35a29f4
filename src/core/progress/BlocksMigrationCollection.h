#pragma once

#include "engine/Assets.h"

struct ItemSO;

struct BlocksMigrationPreset {
    void Members(Record& record);

    ItemSO* oldBlock = nullptr;
    ItemSO* newBlock = nullptr;
};

// Which block items of an old save become which new ones.
struct BlocksMigrationCollection : Asset {
    void Members(Record& record) override;

    QList<BlocksMigrationPreset> objects;
};
