#pragma once

#include "store/purchase/ProductPopup.h"

// Offers any one product for its emerald price, and closes once it is bought.
class OfferPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductOffer)

public:
    void Show(const PremiumStorePreset& preset);
    void Redraw(const PremiumStorePreset& preset);
    Q_INVOKABLE void OnBuyClick();

protected:
    void OnPurchased(const QString& id) override;

private:
    QString productId_;
};
