#pragma once

#include "store/purchase/ProductPopup.h"

// The top-up: offers a pack to a player who is short of emeralds.
class AddionalEmeraldsController : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const PremiumStorePreset& pack, std::function<void()> requestPack);
    Q_INVOKABLE void OnConfirm();
    Q_INVOKABLE void OnDecline();

private:
    std::function<void()> requestPack_;
};
