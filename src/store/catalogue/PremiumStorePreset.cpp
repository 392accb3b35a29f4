/*
 * Ties the names in the catalogue's records to fields, and answers what depends on remote
 * configuration or on a product's item list. The Members methods nest: a collection records its
 * products, and a product records its items.
 */
#include "store/catalogue/PremiumStorePreset.h"

#include "core/remote/SkyconfInitializer.h"
#include "items/model/ItemSO.h"

void PremiumStorePresetItem::Members(Record& record) {
    record("Count", Count);
    record("Item", Item);
}

void PremiumStorePreset::Members(Record& record) {
    record("id", id);
    record("alternativeId", alternativeId);
    record("tab", tab);
    record("index", index);
    record("Icon", Icon);
    record("LocalizationKey", LocalizationKey);
    record("DescriptionLocalizationKey", DescriptionLocalizationKey);
    record("PriceRU", PriceRU);
    record("off_ads", off_ads);
    record("emeralds", emeralds);
    record("sale", sale);
    record("superSale", superSale);
    record("discount", discount);
    record("initial_id", initial_id);
    record("buyOptions", buyOptions);
    record("premiumStoreType", premiumStoreType);
    record("premiumStoreStampformSize", premiumStoreStampformSize);
    record("IsSinglePurchase", IsSinglePurchase);
    record("Items", Items);
    record("profit", profit);
    record("IsInvisibleInStore", IsInvisibleInStore);
    record("PremiumStoreInfo", PremiumStoreInfo);
}

QString PremiumStorePreset::StoreId() const {
    // The configuration is asked only when an alternative exists, and it is asked with the regular
    // id.
    return !alternativeId.isEmpty() && SkyconfInitializer::Instance()->UseAlternativeIAP(id) ? alternativeId : id;
}

int PremiumStorePreset::EmeraldsCost(float discountFraction) const {
    const int price = SkyconfInitializer::Instance()->GetEmeraldsPrice(this);
    // The cast drops the fraction of the reduction, not of the price: 25 percent off 99 takes 24
    // instead of 24.75 and leaves 75.
    return price - static_cast<int>(discountFraction * static_cast<float>(price));
}

int PremiumStorePreset::ItemCount() const {
    int count = 0;
    // Units are summed, not entries: 2 of one item and 3 of another make 5, and an empty list
    // makes 0.
    for (const PremiumStorePresetItem& item : Items)
        count += item.Count;
    return count;
}

void PremiumStoreCollection::Members(Record& record) {
    record("objects", objects);
}
