#pragma once

#include "store/purchase/ProductPopup.h"

// Presents a roulette chest, and leads to its cell in the store.
class ChestOfferPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChestOfferContent)
    Q_PROPERTY(QString productId MEMBER productId REQUIRED)
    // The pictures of its rarest prizes.
    Q_PROPERTY(QStringList bestPrizes MEMBER bestPrizes_ NOTIFY changed)

public:
    Q_INVOKABLE void OnBuyButtonClick();

    QString productId;

protected:
    void Awake() override;
    void OnPurchased(const QString& id) override;

private:
    QStringList bestPrizes_;
};
