/*
 * Turns products into label texts, taking the emerald cost or the store's price according to how
 * that product is bought. The old price and the discount of a variant are worked out against the
 * product that its initial_id names.
 */
#include "store/sales/SalePricing.h"

#include "core/text/TextUtils.h"
#include "engine/Log.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"

namespace {

const PremiumStorePreset& Regular(const PremiumStorePreset& variant) {
    return *PremiumShopUtils::Instance()->GetPresetById(variant.initial_id);
}

double Amount(const PremiumStorePreset& product) {
    return product.IsPaidInEmeralds() ? product.EmeraldsCost()
                                      : PremiumStoreInitializer::Instance()->GetDecimalPrice(product.StoreId());
}

} // namespace

QString SalePricing::Price(const PremiumStorePreset& product) {
    return product.IsPaidInEmeralds() ? ToText(product.EmeraldsCost())
                                      : PremiumStoreInitializer::Instance()->GetPrice(product.StoreId());
}

QString SalePricing::OldPrice(const PremiumStorePreset& variant) {
    return Price(Regular(variant));
}

// Each amount is taken in its own product's currency, so the percentage has a meaning only if both
// are bought with the same one: 100 emeralds against 70 is 30 percent off.
QString SalePricing::Discount(const PremiumStorePreset& variant) {
    const PremiumStorePreset& regular = Regular(variant);
    if (variant.superSale) {
        Log::Info("Supersale old price: {0} = {1}", regular.StoreId(), Amount(regular));
        Log::Info("Supersale new price: {0} = {1}", variant.StoreId(), Amount(variant));
    }
    return TextUtils::GetPercentageValueWithMinus(PremiumShopUtils::GetDiscount(Amount(regular), Amount(variant)));
}
