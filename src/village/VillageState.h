#pragma once

#include "engine/SavedDocument.h"

// What the market remembers between launches.
class VillageState : public SavedDocument<VillageState> {
public:
    static constexpr auto kKey = "VillageState";
    static constexpr int kNotDrawn = -1;

    void Members(Record& record) { record("marketTradeIngredient", marketTradeIngredient); }

    // The position of the item on offer in a trade's list.
    int MarketTradeIngredient() const { return marketTradeIngredient; }
    void SetMarketTradeIngredient(int index) {
        marketTradeIngredient = index;
        Save();
    }

private:
    int marketTradeIngredient = kNotDrawn;
};
