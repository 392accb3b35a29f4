/*
 * Fills the popup with one product before showing it, and sends a click on to the emerald
 * purchase.
 */
#include "store/offers/stations/OfferPopup.h"

#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"

void OfferPopup::Show(const PremiumStorePreset& preset) {
    Redraw(preset);
    ShowAndArmAfter(kArmingTime);
}

void OfferPopup::Redraw(const PremiumStorePreset& preset) {
    productId_ = preset.id;
    Present(preset);
    Describe(preset);
    Publish(price_, StoreFeedback::Emeralds(preset.EmeraldsCost()));
}

void OfferPopup::OnBuyClick() {
    PremiumStoreInitializer::Instance()->OnEmeraldsPremiumPurchase(productId_, 0);
}

void OfferPopup::OnPurchased(const QString& id) {
    // Purchases of other products are reported too, and must leave this popup open.
    if (id == productId_)
        Hide();
}
