#pragma once

#include "store/purchase/ProductPopup.h"

// Sells one island from a popup of its own, which closes once the island is owned.
class IslandBuyHelper : public ProductPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId MEMBER id)

public:
    Q_INVOKABLE void OnClick();

    QString id;

protected:
    void OnEnable() override;
    void OnPurchased(const QString& boughtId) override;
};
