#pragma once

#include "store/purchase/ProductPopup.h"

// Shows one boost. It comes up while the player is mining, so both its buttons wait a second.
class BoosterOfferPopup : public ProductPopup {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoosterOfferContent)
    Q_PROPERTY(QString rewardButtonText MEMBER rewardButtonText_ NOTIFY changed)

public:
    void Show(const Sprite& icon, const QString& descriptionKey, const QString& buttonKey);
    Q_INVOKABLE void OnCloseClick() { closeEvent.Raise(); }
    Q_INVOKABLE void OnRewardClick() { rewardEvent.Raise(); }

    Event<> closeEvent;
    Event<> rewardEvent;

private:
    QString rewardButtonText_;
};
