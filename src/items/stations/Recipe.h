#pragma once

#include "items/model/ItemSO.h"

// What a station makes of the items in its slots.
struct Recipe : Asset {
    // What each input slot must hold, in the station's order; none where it must be empty.
    virtual QList<const ItemSO*> GetItems() const = 0;
    // The least that the input slot at `position` must hold.
    virtual int AmountAt(qsizetype /*position*/) const { return 1; }
    virtual const ItemSO* Product() const = 0;

    int outputAmount = 1;
};

// A recipe that takes time. A running job is saved under the recipe's asset name.
struct TimedRecipe : Recipe {
    // In minutes.
    int duration = 0;
};
