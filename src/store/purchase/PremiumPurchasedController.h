#pragma once

#include "store/purchase/ProductPopup.h"

// Shows what has just been granted. Its button may lead back to a purchase that was waiting for a top-up.
class PremiumPurchasedController : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const PremiumStorePreset& preset, std::function<void()> action);
    Q_INVOKABLE void OnGetClick();

private:
    std::function<void()> action_;
};
