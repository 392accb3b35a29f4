#pragma once

#include "store/purchase/ProductPopup.h"

// The full-screen fanfare for a new island. A tap anywhere fades it away.
class IslandPurchasedController : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sfx MEMBER sfx)

public:
    void Show(const PremiumStorePreset& preset);
    Q_INVOKABLE void OnClick() { Window()->Hide(); }

    QString sfx;
};
