#pragma once

#include "engine/Behaviour.h"
#include "store/offers/IGlobalOffer.h"

// Offers one of the three timed boosts for a video, after every so many mined blocks.
class BoosterOfferController : public Behaviour, public IGlobalOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    BoosterOfferController();

    bool IsActive() const override;
    bool IsAvailable() const override;
    void Show(const QString& offerId, const Callback& callback, bool force) override;
    void OnBlockMined() { ++_mineCycles; }

private:
    void OnRewardClick(const QString& boosterType);
    void ClosePopup(const QString& boosterType);

    int _startLvl;
    int _popupFreq;
    int _mineCycles = 0;
    QPointer<QObject> _offerPopup;
};
