#pragma once

#include "engine/Assets.h"

struct ItemSO;

enum class ShopTab { STANDARD, EMERALDS, EQIPMENT, RESOURCES };
enum class BuyOptions { RealMoney, Emeralds, Both };
enum class PremiumStoreType { Standard, Emerald };
enum class PremiumStoreStampformSize { Big, Normal };
enum class PremiumStoreInfo { WithImage, WithoutImage };
// Where a player short of emeralds is sent: to the store's emerald page, or to a top-up on the spot.
enum class EmeraldsBuyMode { Shop, Inplace };

struct PremiumStorePresetItem {
    void Members(Record& record);

    int Count = 0;
    ItemSO* Item = nullptr;
};

// One product of the catalogue. A sale or super-sale variant is a product of its own, tied by `initial_id` to the one
// it discounts.
struct PremiumStorePreset {
    void Members(Record& record);

    bool IsPaidInEmeralds() const { return buyOptions != BuyOptions::RealMoney; }
    bool IsEmeraldPack() const { return premiumStoreType == PremiumStoreType::Emerald; }
    bool IsVariant() const { return sale || superSale; }
    // The id to request and to price it by: the remote configuration may choose the alternative one.
    QString StoreId() const;
    // The emerald price less a fraction of it, rounded in the store's favour.
    int EmeraldsCost(float discountFraction = 0) const;
    // The units of all its items together.
    int ItemCount() const;

    QString id;
    QString alternativeId;
    ShopTab tab = ShopTab::STANDARD;
    int index = 0;
    Sprite Icon;
    QString LocalizationKey;
    QString DescriptionLocalizationKey;
    // The emerald price, unless the remote table names another.
    float PriceRU = 0;
    bool off_ads = false;
    int emeralds = 0;
    bool sale = false;
    bool superSale = false;
    QString discount;
    QString initial_id;
    BuyOptions buyOptions = BuyOptions::RealMoney;
    PremiumStoreType premiumStoreType = PremiumStoreType::Standard;
    PremiumStoreStampformSize premiumStoreStampformSize = PremiumStoreStampformSize::Big;
    bool IsSinglePurchase = false;
    QList<PremiumStorePresetItem> Items;
    QString profit;
    bool IsInvisibleInStore = false;
    ::PremiumStoreInfo PremiumStoreInfo = ::PremiumStoreInfo::WithImage;
};

struct PremiumStoreCollection : Asset {
    void Members(Record& record) override;

    std::vector<PremiumStorePreset> objects;
};
