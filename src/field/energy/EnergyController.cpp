/*
 * Keeps the player's energy up to the configured maximum, restores it over time and runs the
 * popups through which it is refilled. Limits and modes are asked of the remote configuration when
 * needed, while the energy, the daily refill counter and the tutorial and subscription flags are
 * kept in EnergyState. Changes to the energy go through SetEnergy, which caps and publishes it. On
 * start and on return to the application the stored value is corrected first, then the time away
 * is credited, then the refill price is set.
 */
#include "field/energy/EnergyController.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "engine/Saturating.h"
#include "field/energy/EnergySettings.h"
#include "field/energy/EnergyState.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"

#include <cmath>

namespace {

// When energy starts to count, as the remote configuration numbers it.
enum StartPoint { kAfterVillageTutorial, kAfterCollectibleTutorial };

EnergyState& State() {
    return *EnergyState::Instance();
}

void LogRefill(const char* type) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::AddEnergy, {{"Type", type}});
}

} // namespace

bool EnergyController::IsEnergyEnabled() {
    return SkyconfInitializer::GetBoolValue(RemoteConfigKeys::ENERGY_ON);
}

int EnergyController::MaxEnergy() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_MAX_VALUE);
}

int EnergyController::RestoreCount() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_RESTORE_COUNT);
}

int EnergyController::RestoreInterval() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_RESTORE_INTERVAL);
}

QString EnergyController::SubscriptionId() {
    return SkyconfInitializer::GetStringValue(RemoteConfigKeys::ENERGY_SUBSCRIPTION);
}

int EnergyController::FirstEnergyAddMode() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::FIRST_ENERGY_ADD_MODE);
}

int EnergyController::EnergyAddMode() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_ADD_MODE);
}

bool EnergyController::IsPopupEnabled() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::POPUP_SUBSCRIPTION_ENERGY) == 1;
}

int EnergyController::EnergyAddViewMode() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_ADD_VIEW_MODE);
}

bool EnergyController::IsEnergyActive() {
    // A subscription outranks the rest, and a passed energy tutorial outranks the start point.
    if (State().Subscribed())
        return false;
    if (State().IsTutorialPassed())
        return true;
    const int startPoint = SkyconfInitializer::GetIntValue(RemoteConfigKeys::ENERGY_START_POINT);
    // Start point 0 waits for the village tutorial and 1 for the collectible one. With another
    // number energy stays inactive until the energy tutorial is passed.
    return (startPoint == kAfterVillageTutorial && UserProgress::Current()->VillageTutorialPassed()) ||
           (startPoint == kAfterCollectibleTutorial && UserProgress::Current()->CollectibleVillageTutorialPassed());
}

void EnergyController::Start() {
    UpdateEnergyStat();
    // The interval is fixed here until the next Start, while the amount is read anew at each tick.
    Every(RestoreInterval(), [this] { Regenerate(); });
    CatchUp();
    UpdatePrice();
}

void EnergyController::OnApplicationPause(bool paused) {
    if (paused)
        return;
    UpdateEnergyStat();
    CatchUp();
    UpdatePrice();
}

int EnergyController::Energy() const {
    return State().Energy();
}

void EnergyController::SetEnergy(int value) {
    // Only the upper end is cut here: with a maximum of 100, 120 becomes 100. A negative value is
    // passed on, and UpdateEnergyStat replaces it with the maximum.
    State().SetEnergy(std::min(MaxEnergy(), value));
    Publish(progress_, Energy());
}

void EnergyController::UpdateEnergyStat() {
    Publish(displayed_, IsEnergyDisplayed());
    // A stored value out of range becomes a full one. If the configured maximum drops from 100 to
    // 50, a stored 80 turns into 50.
    if (Energy() < 0 || Energy() > MaxEnergy())
        SetEnergy(MaxEnergy());
    Publish(maxProgress_, MaxEnergy());
    Publish(progress_, Energy());
}

void EnergyController::Regenerate() {
    if (IsEnergyDisplayed())
        Gain(RestoreCount());
}

void EnergyController::CatchUp() {
    const double away = Clock::UtcNow() - MergeController::Instance()->LastExitTimer();
    // A clock that was set back gives a negative time and earns nothing, and the interval must be
    // positive to divide by. Only whole intervals count: 1000 seconds away at 5 energy per 300
    // seconds makes 3 intervals and 15 energy.
    if (away > 0 && RestoreInterval() > 0 && RestoreCount() > 0)
        Gain(std::floor(away / RestoreInterval()) * RestoreCount());
}

// A real number, since a new game has been "away" since year 1.
void EnergyController::Gain(double amount) {
    // Cut to the range from 0 to the maximum before the cast, since converting a double that does
    // not fit an int is undefined. Energy 90 with a gain of 15 and a maximum of 100 ends at 100.
    SetEnergy(static_cast<int>(std::min<double>(MaxEnergy(), std::max(0.0, Energy() + amount))));
}

void EnergyController::ShowRefillPopup() {
    // Date is the start of today, so a refresh made yesterday resets the counter, and the new time
    // stored here lies past midnight and blocks another reset until tomorrow.
    if (State().LastDailyRefresh() <= Clock::Now().Date()) {
        State().SetLastDailyRefresh(Clock::Now());
        State().SetDailyRefillCounter(0);
    }
    // Comes after the reset, so that the day's first popup has the first price of the list.
    UpdatePrice();
    if (!IsEnergyDisplayed() || State().IsTutorialPassed())
        return ShowPopup(EnergyAddMode());
    ShowPopup(FirstEnergyAddMode());
    // With the free buttons the flag stays unset, because OnBuyEnergyClick gives the free refill
    // only while it is. In the other modes showing the popup is enough to pass the tutorial.
    if (FirstEnergyAddMode() != kFreeButtons)
        State().SetIsTutorialPassed(true);
}

void EnergyController::ShowPopup(int mode) {
    switch (mode) {
    case kFreeButtons:
    case kButtons:
        return Show(REFILL_BUTTONS_NAME);
    case kWindow:
    case kWindowWithoutSubscription:
        return Show(REFILL_POPUP_NAME);
    case kSubscriptionOnly:
        return Show(ACTIVATE_SUBSCRIPTION_NAME);
    // A mode without a popup of its own repeats the one shown last, or shows nothing if there was
    // none.
    default:
        if (!lastPopupName_.isEmpty())
            Show(lastPopupName_);
    }
}

void EnergyController::Show(const QString& name) {
    lastPopupName_ = name;
    popup = Popups::Show(name);
    OnPopupShown.Raise(popup);
}

void EnergyController::HidePopup() {
    if (popup)
        popup->Hide();
}

void EnergyController::UpdatePrice() {
    const QList<int>& prices = Assets::Load<EnergySettings>("EnergySettings")->prices;
    // The counter picks the price and stays on the last one. With three prices, counters 0, 1 and
    // 2 take one each, and a counter of 5 takes the third. The list must hold at least one price.
    const int price = prices[std::clamp<qsizetype>(State().DailyRefillCounter(), 0, prices.size() - 1)];
    PremiumShopUtils::Instance()->GetPresetById(IAPProductId::energy_refill)->PriceRU = static_cast<float>(price);
}

void EnergyController::OnBuyEnergyClick() {
    if (State().IsTutorialPassed()) {
        // Sets the price again just before the purchase, as the counter may have moved since the
        // popup was shown.
        UpdatePrice();
        return PremiumStoreInitializer::Instance()->BuyEnergy(IAPProductId::energy_refill);
    }
    // The first press is free and fills the energy on the spot. It leaves the daily counter alone,
    // so it does not raise the price of the next refill.
    State().SetIsTutorialPassed(true);
    SetEnergy(MaxEnergy());
    HidePopup();
    LogRefill("Free");
}

void EnergyController::BuySubscription() {
    PremiumStoreInitializer::Instance()->OnPremiumPurchase(SubscriptionId());
    // Closes without waiting for the outcome of the purchase; the subscription itself starts in
    // GrantSubscription.
    HidePopup();
}

// The counter comes last because it saves: a maximum that is no multiple of ten is paid for all the same.
void EnergyController::RefillEnergy() {
    SetEnergy(MaxEnergy());
    // The higher counter moves the price one step along the list the next time UpdatePrice runs.
    State().SetDailyRefillCounter(SaturatingAdd(State().DailyRefillCounter(), 1));
    HidePopup();
}

void EnergyController::GrantSubscription() {
    State().SetSubscribed(true);
    // With the flag set, IsEnergyActive answers false, so the view's values are published again.
    UpdateEnergyStat();
    LogRefill("IAP");
}
