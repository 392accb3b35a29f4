#pragma once

#include "engine/Event.h"
#include "store/catalogue/PremiumStorePreset.h"

class SaleItemController;

// What the rest of the game may ask of the premium store. An id that names no product changes nothing.
class IPremiumStore {
public:
    // Pages: 0 equipment, 1 materials, 2 emeralds.
    virtual void OpenStore(int page) = 0;
    virtual void OnPurchaseClosed() = 0;
    // Opens wherever the running sale is sold.
    virtual void OpenSale() = 0;
    virtual void OpenItem(const QString& item, bool scrollTo, bool openBuy) = 0;
    virtual SaleItemController* GetSaleItem() const = 0;
    // "?" and 0 until the store service has reported the product.
    virtual QString GetPrice(const QString& id) const = 0;
    virtual double GetDecimalPrice(const QString& id) const = 0;
    virtual int GetEmeraldsPrice(const QString& id) const = 0;
    // Requests a product that is priced in money. Nothing is charged: it is granted at once.
    virtual void OnPremiumPurchase(const QString& id) = 0;
    virtual void BuyEnergy(const QString& id) = 0;
    // Asks the player to confirm, or to top up; `ProcessEmeraldsPurchase` then pays and grants.
    virtual void OnEmeraldsPremiumPurchase(const QString& id, float discount) = 0;
    virtual void ProcessEmeraldsPurchase() = 0;
    virtual void OnBricksOfferPurchase(PremiumStorePreset* preset, EmeraldsBuyMode mode) = 0;
    virtual bool ScrollingInProgress() const = 0;
    virtual void OnAdditionalEmeraldsClose() = 0;

    // An item that a grant wants presented as new.
    Event<ItemSO*> OnNewItemShow;
    Event<ItemSO*> OnMysteryChestBuy;

protected:
    ~IPremiumStore() = default;
};
