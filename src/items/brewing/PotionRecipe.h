#pragma once

#include "items/stations/Recipe.h"

// A recipe of the brewing stand: a fuel and three ingredients.
struct PotionRecipe : TimedRecipe {
    void Members(Record& record) override;
    QList<const ItemSO*> GetItems() const override { return {fuel, leftIngredient, centerIngredient, rightIngredient}; }
    const ItemSO* Product() const override { return result; }

    // Its name in analytics.
    QString id;
    ItemSO* fuel = nullptr;
    ItemSO* leftIngredient = nullptr;
    ItemSO* centerIngredient = nullptr;
    ItemSO* rightIngredient = nullptr;
    ItemSO* result = nullptr;
};
