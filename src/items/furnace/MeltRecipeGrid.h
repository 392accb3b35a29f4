/*
 * Presents a furnace recipe as two positions, the ore and then the fuel.
 */
#pragma once

#include "items/stations/Recipe.h"

// A furnace recipe: one ore and its fuel.
struct MeltRecipeGrid : TimedRecipe {
    void Members(Record& record) override;
    QList<const ItemSO*> GetItems() const override { return {resource, fuel}; }
    // A job takes one ore, and only the fuel varies: with fuelAmount 3, position 0 needs 1 and
    // position 1 needs 3.
    int AmountAt(qsizetype position) const override { return position == 0 ? 1 : fuelAmount; }
    const ItemSO* Product() const override { return output; }

    ItemSO* resource = nullptr;
    ItemSO* fuel = nullptr;
    ItemSO* output = nullptr;
    int fuelAmount = 1;
};
