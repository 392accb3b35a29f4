#pragma once

#include "engine/Behaviour.h"

// What the three energy popups show and do. They differ only in which of it they lay out.
class EnergyOffer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString refillPrice MEMBER refillPrice NOTIFY changed)
    Q_PROPERTY(QString subscriptionPrice MEMBER subscriptionPrice NOTIFY changed)
    Q_PROPERTY(int maxEnergy MEMBER maxEnergy_ NOTIFY changed)
    Q_PROPERTY(bool canSubscribe MEMBER canSubscribe_ NOTIFY changed)
    Q_PROPERTY(bool subscriptionDetails MEMBER subscriptionDetails NOTIFY changed)
    // The window's choices.
    Q_PROPERTY(bool offersRefill MEMBER offersRefill_ NOTIFY changed)
    Q_PROPERTY(bool offersSubscription MEMBER offersSubscription_ NOTIFY changed)
    Q_PROPERTY(bool altView MEMBER altView NOTIFY changed)

public:
    // The subscription's terms, with and without a trial.
    static constexpr auto TRIAL_DESCRIPTION = "Window.Enery.BuySubscriptionPrice1";
    static constexpr auto NON_TRIAL_DESCRIPTION = "Window.Enery.BuySubscriptionPrice2";

    Q_INVOKABLE void OnBuyEnergyClick();
    // May lead to the subscription's own popup first; the other one asks the store at once.
    Q_INVOKABLE void OnBuySubscriptionClick();
    Q_INVOKABLE void OnPurchaseSubscriptionClick();

    // For the walkthrough, which presents the first refill as a gift.
    void SetRefillPrice(const QString& text) { Publish(refillPrice, text); }

protected:
    void OnEnable() override;

private:
    void Choose(const std::function<void()>& action);

    QString refillPrice;
    QString subscriptionPrice;
    int maxEnergy_ = 0;
    bool canSubscribe_ = false;
    bool subscriptionDetails = false;
    bool offersRefill_ = true;
    bool offersSubscription_ = true;
    bool altView = false;
};
