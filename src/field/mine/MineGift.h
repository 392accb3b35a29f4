#pragma once

#include "engine/Assets.h"

struct ItemSO;

// How a gift is granted.
enum class MineGiftClass { Income, Block, Bake, Craft, Explosive };

enum class MineGiftType {
    Money,
    MaxBlock,
    Coal,
    Gold,
    Diamond,
    DiamondPickaxe,
    DiamondSword,
    DiamondHelmet,
    DiamondChestplate,
    DiamondLeggings,
    DiamondBoots,
    GoldPickaxe,
    GoldSword,
    GoldHelmet,
    GoldChestplate,
    GoldLeggings,
    GoldBoots,
    TNT
};

// Something hidden behind a cell of the mine.
struct MineGift {
    void Members(Record& record);

    MineGiftClass Class = MineGiftClass::Income;
    MineGiftType Type = MineGiftType::Money;
    QString Description;
    QString DescriptionKey;
    // For money, minutes of income.
    int Count = 0;
    // In percent.
    float Chance = 0;
    Sprite Image;
    ItemSO* Item = nullptr;
};

struct MineGiftCollection : Asset {
    void Members(Record& record) override;

    QList<MineGift> objects;
};
