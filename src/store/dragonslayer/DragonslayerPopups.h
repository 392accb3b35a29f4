#pragma once

#include "store/purchase/ProductPopup.h"

// After the sale's monster has fallen. Its one button works once.
class DragonslayerRewardPopup : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(std::function<void()> takeReward);
    Q_INVOKABLE void OnRewardClick();

private:
    std::function<void()> takeReward_;
};

// The chest's contents, its two prices and the time left.
class DragonslayerSalePopup : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timer MEMBER timer_ NOTIFY ticked)

public:
    void Show(const PremiumStorePreset& product, std::function<void()> purchase);
    void SetTimer(const QString& text);
    Q_INVOKABLE void OnPurchaseClick() { purchase_(); }

Q_SIGNALS:
    void ticked();

private:
    std::function<void()> purchase_;
    QString timer_;
};
