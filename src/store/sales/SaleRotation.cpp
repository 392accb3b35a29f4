/*
 * Loads the sale collections, orders the ordinary sales by Index, and answers which sale has an id
 * and which one follows another. Sales are handed out as pointers into the loaded collections, not
 * as copies, so callers may compare them by address.
 */
#include "store/sales/SaleRotation.h"

#include "engine/SavedDocument.h"

namespace {

// Initialising this constant is what makes the declarations; the second is made only if the first
// returns true.
const bool kListed =
    SavedTables::Declare("sale",
                         [] {
                             QStringList ids;
                             for (const SalePreset& sale : Assets::Load<SaleCollection>("SaleCollection")->objects)
                                 ids.append(sale.Id);
                             return ids;
                         }) &&
    SavedTables::Declare("super sale", [] {
        QStringList ids;
        for (const SuperSalePreset& sale : Assets::Load<SuperSaleCollection>("SuperSaleCollection")->objects)
            ids.append(sale.Id);
        return ids;
    });

} // namespace

SaleRotation::SaleRotation() : superSalePresets(Assets::Load<SuperSaleCollection>("SuperSaleCollection")->objects) {
    for (const SalePreset& sale : Assets::Load<SaleCollection>("SaleCollection")->objects)
        salePresets.append(&sale);
    std::ranges::stable_sort(salePresets, {}, &SalePreset::Index);
}

const SalePreset* SaleRotation::Find(const QString& id) const {
    const auto found = std::ranges::find(salePresets, id, &SalePreset::Id);
    return found != salePresets.end() ? *found : nullptr;
}

const SuperSalePreset* SaleRotation::FindSuper(const QString& id) const {
    const auto found = std::ranges::find(superSalePresets, id, &SuperSalePreset::Id);
    return found != superSalePresets.end() ? &*found : nullptr;
}

const SalePreset* SaleRotation::Fallback() const {
    // A position in Index order, counted from 0, so there have to be at least three sales.
    constexpr int kFallbackPosition = 2;
    return salePresets[kFallbackPosition];
}

const SalePreset* SaleRotation::After(const SalePreset& sale, const SalePreset* otherwise) const {
    // Index serves as a position in the sorted list here, so the indexes have to run 0, 1, 2
    // without gaps. After Index 3 the search starts at position 4; past the end, mid gives an
    // empty list and `otherwise` is returned.
    const auto later = salePresets.mid(sale.Index + 1);
    const auto found = std::ranges::find(later, true, &SalePreset::InRotation);
    return found != later.end() ? *found : otherwise;
}
