/*
 * Shows the discounted emerald price and passes the player's answer on to the store.
 */
#include "store/purchase/PremiumConfirmationController.h"

#include "engine/Format.h"
#include "engine/Localization.h"
#include "store/front/PremiumStoreInitializer.h"

void PremiumConfirmationController::Show(const PremiumStorePreset& preset, float discount) {
    Present(preset);
    // The discount must match the one the checkout charges, or the player confirms a different
    // price.
    Publish(description_, Format(Localization::Translate("PremiumStore.BuyFor"), preset.EmeraldsCost(discount)));
    Window()->Show();
}

void PremiumConfirmationController::OnBuy() {
    PremiumStoreInitializer::Instance()->ProcessEmeraldsPurchase();
    Hide();
}

void PremiumConfirmationController::OnClose() {
    Hide();
    PremiumStoreInitializer::Instance()->OnPurchaseClosed();
}
