/*
 * Puts a pending purchase to the player, whose answer either processes it or reports it closed.
 */
#pragma once

#include "store/purchase/ProductPopup.h"

// Asks before emeralds are spent.
class PremiumConfirmationController : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const PremiumStorePreset& preset, float discount);
    Q_INVOKABLE void OnBuy();
    Q_INVOKABLE void OnClose();
};
