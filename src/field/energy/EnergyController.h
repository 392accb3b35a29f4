#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Single.h"

#include <QPointer>

class Popup;

// Tap energy: while it is on, each mining tap costs one, it comes back with time, and an empty bar offers a refill.
// The remote configuration switches it on and shapes it.
class EnergyController : public Behaviour, public Single<EnergyController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool displayed MEMBER displayed_ NOTIFY changed)
    Q_PROPERTY(int progress MEMBER progress_ NOTIFY changed)
    Q_PROPERTY(int maxProgress MEMBER maxProgress_ NOTIFY changed)

public:
    static constexpr auto REFILL_BUTTONS_NAME = "EnergyRefillButtonsPopup";
    static constexpr auto REFILL_POPUP_NAME = "EnergyRefillWindowPopup";
    static constexpr auto ACTIVATE_SUBSCRIPTION_NAME = "PurchaseSubscriptionPopup";

    // What an empty bar offers, as the remote configuration numbers it.
    enum Mode { kFreeButtons, kButtons, kWindow, kWindowWithoutSubscription, kSubscriptionOnly };

    static bool IsEnergyEnabled();
    static int MaxEnergy();
    static int RestoreCount();
    static int RestoreInterval();
    static QString SubscriptionId();
    static int FirstEnergyAddMode();
    static int EnergyAddMode();
    static bool IsPopupEnabled();
    static int EnergyAddViewMode();

    static bool IsEnergyActive();
    static bool IsEnergyDisplayed() { return IsEnergyEnabled() && IsEnergyActive(); }

    int Energy() const;
    void SetEnergy(int value);
    void UpdateEnergyStat();

    void ShowRefillPopup();
    void ShowPopup(int mode);
    void ShowActivateSubscriptionPopup() { Show(ACTIVATE_SUBSCRIPTION_NAME); }
    void OnBuyEnergyClick();
    void BuySubscription();
    void UpdatePrice();

    // The store's grants.
    void RefillEnergy();
    void GrantSubscription();

    // One of the three popups has been shown, and has filled itself.
    static inline Event<Popup*> OnPopupShown;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Regenerate();
    void CatchUp();
    void Gain(double amount);
    void Show(const QString& name);
    void HidePopup();

    QPointer<Popup> popup;
    QString lastPopupName_;
    bool displayed_ = false;
    int progress_ = 0;
    int maxProgress_ = 1;
};
