/*
 * Keeps pointers into the loaded product collection for lookup by id, and computes discounts. The
 * pointers aim at elements of the collection's own vector, so it must stay loaded and must not
 * grow once the constructor has run.
 */
#include "store/catalogue/PremiumShopUtils.h"

#include "engine/SavedDocument.h"

#include <cmath>

namespace {

const bool kListed = SavedTables::Declare("product", [] {
    QStringList ids;
    for (const PremiumStorePreset& preset : Assets::Load<PremiumStoreCollection>("NewPremiumStoreCollection")->objects)
        ids.append(preset.id);
    return ids;
});

} // namespace

PremiumShopUtils::PremiumShopUtils() {
    for (PremiumStorePreset& preset : Assets::Load<PremiumStoreCollection>("NewPremiumStoreCollection")->objects)
        presets_.append(&preset);
}

PremiumStorePreset* PremiumShopUtils::GetPresetById(const QString& id) const {
    const auto found = std::ranges::find(presets_, id, &PremiumStorePreset::id);
    return found != presets_.end() ? *found : nullptr;
}

// Prices are decimal: in binary fractions, 0.30 off 1.00 would come to 29 percent as easily as 30.
int PremiumShopUtils::GetDiscount(double oldPrice, double newPrice) {
    constexpr double kUnitsPerWhole = 1e6;
    const qint64 oldUnits = std::llround(oldPrice * kUnitsPerWhole);
    const qint64 newUnits = std::llround(newPrice * kUnitsPerWhole);
    // From 1.00 to 0.70 this is 300000 * 100 / 1000000 = 30, and a rise to 1.30 gives 30 as well.
    // An old price of zero units yields 0 instead of a division by zero.
    return oldUnits == 0 ? 0 : static_cast<int>(std::abs((oldUnits - newUnits) * 100 / oldUnits));
}
