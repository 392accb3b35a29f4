#pragma once

#include "store/catalogue/PremiumStorePreset.h"

// Which products a page of the store shows, and in what shape.
namespace PageLayout {

enum class Shape { Big, ArcheryChest, Pair };

// One line of a page. Only a pair has a second product, and the last pair may lack it.
struct Line {
    Shape shape = Shape::Big;
    const PremiumStorePreset* first = nullptr;
    const PremiumStorePreset* second = nullptr;
};

QList<Line> Of(ShopTab tab);

} // namespace PageLayout
