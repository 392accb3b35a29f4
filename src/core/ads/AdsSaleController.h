/*
 * Holds the texts that the sale popup binds to, and the choice between two pairs of products that
 * sets both the prices and what is bought.
 */
#pragma once

#include "engine/Behaviour.h"

// The remove-ads sale in "AdsSalePopup". The sale controller opens it and runs its countdown.
class AdsSaleController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupExpirationTimer MEMBER popupExpirationTimer NOTIFY changed)
    Q_PROPERTY(QString newPriceText MEMBER newPriceText NOTIFY changed)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText NOTIFY changed)
    Q_PROPERTY(QString adsSaleDiscount MEMBER adsSaleDiscount NOTIFY changed)

public:
    // The countdown text is handed in ready made; nothing in this class works it out or clears it.
    void SetPopupExpirationTimer(const QString& text) { Publish(popupExpirationTimer, text); }
    Q_INVOKABLE void PurchaseAdsSale();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemPurchased(const QString& id);
    QString SaleProduct() const;

    QString popupExpirationTimer;
    QString newPriceText;
    QString oldPriceText;
    QString adsSaleDiscount;
    // Read anew on each enabling. False stands for the pair off_ads and off_ads_90, true for their
    // "alt" counterparts.
    bool _useAlternativeAdsPrice = false;
};
