/*
 * Fills a popup with prices, limits and the choices it may lay out, and carries out what the
 * player presses. OnEnable reads the catalogue and the remote settings afresh each time and
 * announces the lot with one changed() at the end. The button handlers pass their action to
 * Choose, which plays the click, acts and hides the popup.
 */
#include "field/energy/EnergyOffer.h"

#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Popup.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/energy/EnergyController.h"
#include "field/energy/EnergyState.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"

void EnergyOffer::OnEnable() {
    const PremiumShopUtils& catalogue = *PremiumShopUtils::Instance();
    refillPrice = Format("<sprite=12>{0}", catalogue.GetPresetById(IAPProductId::energy_refill)->PriceRU);
    maxEnergy_ = EnergyController::MaxEnergy();

    // The id is remote, and may name a product by its alternative price or none at all.
    const QString id = EnergyController::SubscriptionId();
    const PremiumStorePreset* subscription = catalogue.GetPresetById(id);
    if (!subscription && id.endsWith(IAPProductId::kAlternativeSuffix))
        subscription = catalogue.GetPresetById(id.chopped(IAPProductId::kAlternativeSuffix.size()));
    canSubscribe_ = subscription && PremiumStoreInitializer::kCanSellSubscriptions;
    if (subscription) {
        // The price is asked for under the remote id, suffix included, even when the description
        // came from the preset without it.
        subscriptionPrice =
            Translated(subscription->DescriptionLocalizationKey, PremiumStoreInitializer::Instance()->GetPrice(id));
    }
    // The same flag makes OnBuySubscriptionClick buy at once, with no further popup in between.
    subscriptionDetails = !EnergyController::IsPopupEnabled();

    const int mode = EnergyState::Instance()->IsTutorialPassed() ? EnergyController::EnergyAddMode()
                                                                 : EnergyController::FirstEnergyAddMode();
    // Only the last two modes take something away: kWindowWithoutSubscription leaves the refill
    // alone, kSubscriptionOnly the subscription alone, and the others offer both.
    offersRefill_ = mode != EnergyController::kSubscriptionOnly;
    offersSubscription_ = mode != EnergyController::kWindowWithoutSubscription;
    altView = EnergyController::EnergyAddViewMode() != 0;
    Q_EMIT changed();
}

void EnergyOffer::OnBuyEnergyClick() {
    Choose([] { EnergyController::Instance()->OnBuyEnergyClick(); });
}

void EnergyOffer::OnBuySubscriptionClick() {
    if (!EnergyController::IsPopupEnabled())
        return OnPurchaseSubscriptionClick();
    Choose([] { EnergyController::Instance()->ShowActivateSubscriptionPopup(); });
}

void EnergyOffer::OnPurchaseSubscriptionClick() {
    Choose([] { EnergyController::Instance()->BuySubscription(); });
}

// A second press on the closing popup must not buy again.
void EnergyOffer::Choose(const std::function<void()>& action) {
    Popup* popup = Scene::FindAbove<Popup>(Object());
    if (!popup->IsOpen())
        return;
    GameController::Instance()->Sounds().menuClickSfx->Play();
    action();
    popup->Hide();
}
