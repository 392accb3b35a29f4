#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

class BrickController;

// The one-time sale that begins with a fight.
class DragonslayerSaleController : public Behaviour, public Single<DragonslayerSaleController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString MonsterId = QStringLiteral("sale_magma_cube");
    static inline const QString SaleId = QStringLiteral("dragonslayer_chest_sale");

    static int OnFieldDuration();
    static int OutFieldDuration();

    BrickController* DragonslayerChest() const;
    void SetDragonslayerChest(BrickController* chest);
    void DestroyChest();

    void ShowSalePopup();
    bool IsSalePopupVisible() const;
    void SetSaleTimer(const QString& text);
};
