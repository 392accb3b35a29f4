#pragma once

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "store/offers/IGlobalOffer.h"
#include "store/offers/rewards/GameReturnPopups.h"

// Pays a share of the income missed while the game was away, and twice that for a video.
class WelcomeBackController : public Behaviour, public IGlobalOffer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString oldPopupName MEMBER oldPopupName REQUIRED)
    Q_PROPERTY(QString newPopupName MEMBER newPopupName REQUIRED)

public:
    WelcomeBackController();

    bool IsActive() const override { return _popupToShow != 0; }
    bool IsAvailable() const override;
    void Show(const QString& id, const Callback& callback, bool force) override;

    static quint64 RewardFor(quint64 coinsPerSecond, double minutesAway, double boostMinutesLeft);

    QString oldPopupName;
    QString newPopupName;

private:
    // Sets `coinsToAdd`, and gives the popup's text.
    QString RecalculateReward();
    void ShowPopup(const QString& description);
    void OnBoostButtonClick();
    void OnAdsDidFinish();
    void OnClose(bool doubled);

    int _popupToShow;
    int _returnInterval;
    QPointer<GameReturnPopup1> popup_;
    quint64 coinsToAdd = 0;
    // A player may leave again with the popup open: what it showed then is carried over to the next absence.
    quint64 carriedOver_ = 0;
    DateTime countedExit_;
};
