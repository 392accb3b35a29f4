#pragma once

#include "store/catalogue/PremiumStorePreset.h"

// The labels of a discounted product, each in the currency that it is bought with.
namespace SalePricing {

QString Price(const PremiumStorePreset& product);
// The price of the product that this variant discounts, and the difference as "-30%".
QString OldPrice(const PremiumStorePreset& variant);
QString Discount(const PremiumStorePreset& variant);

} // namespace SalePricing
