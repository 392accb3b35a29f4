#pragma once

#include "store/purchase/ProductPopup.h"

// The archery chest's odds and its crossbow's figures, with the chest at half price.
class ArcheryChestOfferPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(ArcheryChestContent)
    // The lesser prizes, likeliest first: `prizeImage`, `prizeCount`, `prizeChance` and the chance's `color`.
    Q_PROPERTY(QVariantList prizes MEMBER prizes_ NOTIFY changed)
    Q_PROPERTY(QString crossbowImage MEMBER crossbowImage_ NOTIFY changed)
    Q_PROPERTY(QString crossbowChance MEMBER crossbowChance_ NOTIFY changed)
    Q_PROPERTY(QString damageStat MEMBER damageStat_ NOTIFY changed)
    Q_PROPERTY(QString critDamageStat MEMBER critDamageStat_ NOTIFY changed)
    Q_PROPERTY(QString critChanceStat MEMBER critChanceStat_ NOTIFY changed)

public:
    Q_INVOKABLE void OnBuyButtonClick();

protected:
    void Awake() override;
    void OnPurchased(const QString& id) override;

private:
    void ListPrizes();

    QVariantList prizes_;
    Sprite crossbowImage_;
    QString crossbowChance_;
    QString damageStat_;
    QString critDamageStat_;
    QString critChanceStat_;
};
