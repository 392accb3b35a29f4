#pragma once

#include "engine/Single.h"
#include "store/catalogue/PremiumStorePreset.h"

// The catalogue of products. It is one list for the whole launch: a price written into a preset is seen by everyone.
class PremiumShopUtils : public Lazy<PremiumShopUtils> {
public:
    PremiumShopUtils();

    // The first product with this id, or none.
    PremiumStorePreset* GetPresetById(const QString& id) const;
    const QList<PremiumStorePreset*>& GetAllPresets() const { return presets_; }

    // The difference of two prices in whole percent of the old one.
    static int GetDiscount(double oldPrice, double newPrice);

private:
    QList<PremiumStorePreset*> presets_;
};
