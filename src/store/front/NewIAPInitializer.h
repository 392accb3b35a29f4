#pragma once

#include "engine/Behaviour.h"
#include "store/front/IPremiumStore.h"
#include "store/pages/NewPremiumStoreController.h"
#include "store/purchase/EmeraldCheckout.h"

class PremiumStoreItem;

// The premium store behind its front: it opens the pages, answers for prices, and grants what is requested. Paying in
// emeralds is left to its checkout.
class NewIAPInitializer : public Behaviour, public IPremiumStore {
    Q_OBJECT
    QML_ELEMENT

public:
    void OpenStore(int page) override;
    void OpenSale() override;
    void OpenItem(const QString& item, bool scrollTo, bool openBuy) override;
    bool ScrollingInProgress() const override;
    SaleItemController* GetSaleItem() const override;

    QString GetPrice(const QString& id) const override;
    double GetDecimalPrice(const QString& id) const override;
    int GetEmeraldsPrice(const QString& id) const override;
    // A price text without decimals that are all zero.
    static QString TrimPrice(QString text);

    void OnPremiumPurchase(const QString& id) override;
    void OnEmeraldsPremiumPurchase(const QString& id, float discount) override { checkout_.Request(id, discount); }
    void OnBricksOfferPurchase(PremiumStorePreset* preset, EmeraldsBuyMode mode) override {
        checkout_.RequestBricks(preset, mode);
    }
    void BuyEnergy(const QString& id) override { checkout_.BuyEnergy(id); }
    void ProcessEmeraldsPurchase() override { checkout_.Complete(); }
    void OnPurchaseClosed() override { checkout_.Clear(); }
    void OnAdditionalEmeraldsClose() override { checkout_.Clear(); }

    // Sets a cell up to sell a product.
    void AddItem(PremiumStoreItem* cell, const PremiumStorePreset* preset);
    void OnPremiumInfoClick(const PremiumStorePreset* preset);
    void UpdateItems();
    void RefreshUI();
    void CloseStore();

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshWhenChestsUnlock();
    void GrantMysteryChest();

    NewPremiumStoreController* pages_ = nullptr;
    EmeraldCheckout checkout_{*this};
};
