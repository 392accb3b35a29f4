#pragma once

#include "items/model/ItemSO.h"

// What the enchanting table writes into equipment of one type. Saves know it by its `Id`.
struct Enchantment : Asset {
    void Members(Record& record) override;

    QString Id;
    ItemSO::Type Type = ItemSO::Type::All;
    ItemBonus Bonus;
    QString LocalizationKey;
    QString LocalizationTitleKey;
};
