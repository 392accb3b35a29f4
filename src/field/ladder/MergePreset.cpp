#include "field/ladder/MergePreset.h"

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
    constexpr quint64 kDearest = std::numeric_limits<quint64>::max();
    const float raised = std::nearbyint(PriceMultiplayer * static_cast<float>(price));
    price = raised >= static_cast<float>(kDearest) ? kDearest : static_cast<quint64>(raised);
}

void MergeCollection::Members(Record& record) {
    record("objects", objects);
}
