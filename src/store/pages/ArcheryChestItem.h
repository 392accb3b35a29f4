#pragma once

#include "store/pages/PremiumStoreItem.h"

// The archery chest's cell, which is half price for a while after its offer was shown, or until the chest is bought.
class ArcheryChestItem : public PremiumStoreItem {
    Q_OBJECT
    QML_ELEMENT
    // Empty when the discount is over, or has no end.
    Q_PROPERTY(QString timerText MEMBER timerText_ NOTIFY ticked)

public:
    static constexpr float DISCOUNT = 0.5F;

    bool IsDiscountAvailable() const;
    void UpdatePrice() override;
    void OnBuyClick() override;

Q_SIGNALS:
    void ticked();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetTimerText(const QString& text);

    DateTime _discountExpirationDT;
    bool _isDiscountActive = false;
    bool permanentSale_ = false;
    QString timerText_;
};
