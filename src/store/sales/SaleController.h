#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "engine/Single.h"
#include "store/sales/SalePreset.h"

// Keeps one product on sale at all times.
class SaleController : public Behaviour, public Single<SaleController> {
    Q_OBJECT
    QML_ELEMENT

public:
    // False until the first frame. Nothing may run a sale before that.
    bool HasStarted() const;
    // Interrupts the rotation. A duration of -1 is the sale's own.
    void RunSale(const QString& saleId, int duration);
    void RunNextSale();
    void ForceShowAdsPopup();

    // A developer's switch: the sale cell's button skips to the next sale.
    static inline RunLocal<bool> skipSale;
};
