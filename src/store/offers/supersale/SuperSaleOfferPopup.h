#pragma once

#include "store/purchase/ProductPopup.h"

// Offers a product at its deepest discount. Closing it does not lose the price: the super sale starts in the store.
class SuperSaleOfferPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(SuperSaleContent)

public:
    void Show(const PremiumStorePreset& product, int seconds);
    Q_INVOKABLE void OnBuyClick();
    Q_INVOKABLE void OnCloseClick();

protected:
    void OnPurchased(const QString& id) override;

private:
    void Report(const char* state) const;

    const PremiumStorePreset* preset = nullptr;
    QString iapId;
    int duration = 0;
};
