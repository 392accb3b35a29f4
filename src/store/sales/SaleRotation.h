#pragma once

#include "store/sales/SalePreset.h"

// The sales there are, and which follows which.
class SaleRotation {
public:
    SaleRotation();

    const SalePreset* Find(const QString& id) const;
    const SuperSalePreset* FindSuper(const QString& id) const;

    const SalePreset* First() const { return salePresets.first(); }
    // Where the rotation starts over after a purchase, or after the remove-ads sale.
    const SalePreset* Fallback() const;
    // The next sale in rotation, or `otherwise` after the last one.
    const SalePreset* After(const SalePreset& sale, const SalePreset* otherwise) const;

private:
    QList<const SalePreset*> salePresets;
    const std::vector<SuperSalePreset>& superSalePresets;
};
