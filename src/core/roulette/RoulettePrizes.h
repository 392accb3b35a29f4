#pragma once

#include "engine/Assets.h"

struct ItemSO;

// One prize of a reel.
struct RoulettePrizePreset {
    void Members(Record& record);

    // Its picture while it flies by, and when it has been won. The item's own stands in for either.
    Sprite PassingSprite() const;
    Sprite WonSprite() const;

    QString Id;
    ItemSO* ItemSo = nullptr;
    int Count = 0;
    int Weight = 0;
    Sprite BlurredImage;
    Sprite AltImage;
    // Whether the reel shows the count.
    bool DynamicAmount = false;
};

struct RoulettePrizesCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    QList<RoulettePrizePreset> objects;
};
