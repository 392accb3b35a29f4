#pragma once

#include "engine/Assets.h"

// One sale: a discounted product of the catalogue, and its place in the rotation.
struct SalePreset {
    void Members(Record& record);

    QString Id;
    int Index = 0;
    int Duration = 0;
    int RUDiscount = 0;
    int USDiscount = 0;
    Sprite Icon;
    Sprite SmallIcon;
    bool InRotation = false;
};

struct SaleCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    std::vector<SalePreset> objects;
};

// A deeper discount, `Id`, on the regular product `InitialId`. It lasts as long as its starter says.
struct SuperSalePreset {
    void Members(Record& record);

    QString Id;
    QString InitialId;
    int Index = 0;
    int Duration = 0;
    Sprite Icon;
    Sprite SmallIcon;
    bool InRotation = false;
};

struct SuperSaleCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    std::vector<SuperSalePreset> objects;
};
