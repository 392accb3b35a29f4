/*
 * Fills in a product's labels and description before opening the window, and offers no purchase.
 */
#pragma once

#include "store/purchase/ProductPopup.h"

// Describes a product.
class PremiumInfoController : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const PremiumStorePreset& preset) {
        Present(preset);
        Describe(preset);
        Window()->Show();
    }
};
