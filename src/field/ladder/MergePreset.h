#pragma once

#include "engine/Assets.h"

struct ItemSO;

// One rung of the block ladder.
struct MergePreset {
    void Members(Record& record);

    // What the block shop asks now.
    quint64 Price() const { return price != 0 ? price : RawPrice; }
    void SetPrice(quint64 value) { price = value; }
    // After a purchase.
    void UpdatePrice();

    Sprite Icon;
    QString EngTitle = "Title";
    quint64 RawPrice = 0;
    float PriceMultiplayer = 1;
    quint64 GoldPerSecond = 0;
    int MergeExpirience = 0;
    // What the block becomes in the chest; it also gives the block its name.
    ItemSO* Item = nullptr;
    Sprite Card;
    // 0 until it is first raised.
    quint64 price = 0;
};

// The ladder: a rung's index is its block level.
struct MergeCollection : Asset {
    void Members(Record& record) override;

    std::vector<MergePreset> objects;
};
