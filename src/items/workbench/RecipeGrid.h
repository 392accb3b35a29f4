#pragma once

#include "items/stations/Recipe.h"

// A workbench recipe. Its pattern matches only where it is written: it neither shifts nor mirrors.
struct RecipeGrid : Recipe {
    void Members(Record& record) override;
    QList<const ItemSO*> GetItems() const override;
    const ItemSO* Product() const override { return output; }

    ItemSO* topLeft = nullptr;
    ItemSO* topMiddle = nullptr;
    ItemSO* topRight = nullptr;
    ItemSO* middleLeft = nullptr;
    ItemSO* middle = nullptr;
    ItemSO* middleRight = nullptr;
    ItemSO* bottomLeft = nullptr;
    ItemSO* bottomMiddle = nullptr;
    ItemSO* bottomRight = nullptr;
    ItemSO* output = nullptr;
    QString localizationKey;
};
