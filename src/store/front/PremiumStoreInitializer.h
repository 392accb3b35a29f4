#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "store/front/IPremiumStore.h"

// The one door to the premium store. It passes every call on to the store behind it, and repeats its events.
class PremiumStoreInitializer : public Behaviour, public Single<PremiumStoreInitializer>, public IPremiumStore {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* premiumStore MEMBER premiumStore REQUIRED)

public:
    // Whether the way products are requested can sell a subscription. Granting at once can.
    static constexpr bool kCanSellSubscriptions = true;

    void OpenStore(int page) override { Store().OpenStore(page); }
    void OnPurchaseClosed() override { Store().OnPurchaseClosed(); }
    Q_INVOKABLE void OpenSale() override { Store().OpenSale(); }
    void OpenItem(const QString& item, bool scrollTo, bool openBuy) override {
        Store().OpenItem(item, scrollTo, openBuy);
    }
    SaleItemController* GetSaleItem() const override { return Store().GetSaleItem(); }
    QString GetPrice(const QString& id) const override { return Store().GetPrice(id); }
    double GetDecimalPrice(const QString& id) const override { return Store().GetDecimalPrice(id); }
    int GetEmeraldsPrice(const QString& id) const override { return Store().GetEmeraldsPrice(id); }
    void OnPremiumPurchase(const QString& id) override { Store().OnPremiumPurchase(id); }
    void BuyEnergy(const QString& id) override { Store().BuyEnergy(id); }
    void OnEmeraldsPremiumPurchase(const QString& id, float discount) override {
        Store().OnEmeraldsPremiumPurchase(id, discount);
    }
    void ProcessEmeraldsPurchase() override { Store().ProcessEmeraldsPurchase(); }
    void OnBricksOfferPurchase(PremiumStorePreset* preset, EmeraldsBuyMode mode) override {
        Store().OnBricksOfferPurchase(preset, mode);
    }
    bool ScrollingInProgress() const override { return Store().ScrollingInProgress(); }
    void OnAdditionalEmeraldsClose() override { Store().OnAdditionalEmeraldsClose(); }

    void OpenEmeraldsTab() { OpenStore(ShopTab::EMERALDS); }
    void OpenStore(ShopTab tab);
    void OpenItemTab(const QString& item) { OpenItem(item, false, false); }
    void OpenItemAndScroll(const QString& item) { OpenItem(item, true, false); }

    // The object that carries the store. It starts hidden, so that the store starts only once we listen to it.
    QQuickItem* premiumStore = nullptr;

protected:
    void Awake() override;

private:
    IPremiumStore& Store() const;
};
