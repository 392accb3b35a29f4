/*
 * Lists the stored fields of a rung and works out its next price after a sale. The running price
 * is not among those fields; it comes in through SetPrice.
 */
#include "field/ladder/MergePreset.h"

#include "engine/Saturating.h"
#include "items/model/ItemSO.h"

#include <cmath>

void MergePreset::Members(Record& record) {
    record("Icon", Icon);
    record("EngTitle", EngTitle);
    record("RawPrice", RawPrice);
    record("PriceMultiplayer", PriceMultiplayer);
    record("GoldPerSecond", GoldPerSecond);
    record("MergeExpirience", MergeExpirience);
    record("Item", Item);
    record("Card", Card);
}

void MergePreset::UpdatePrice() {
    if (price == 0) {
        price = RawPrice;
        return;
    }
    // A price of 100 with a multiplier of 1.5 becomes 150.
    price = Saturated<quint64>(std::nearbyint(PriceMultiplayer * static_cast<float>(price)));
}

void MergeCollection::Members(Record& record) {
    record("objects", objects);
}
