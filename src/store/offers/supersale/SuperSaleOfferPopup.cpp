/*
 * Runs the super sale popup from display to purchase or refusal, and reports its steps to
 * analytics under the store id that Show keeps.
 */
#include "store/offers/supersale/SuperSaleOfferPopup.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/sales/SaleController.h"

void SuperSaleOfferPopup::Show(const PremiumStorePreset& product, int seconds) {
    // Only the address is kept and the click handlers read it later, so the preset must outlive
    // the popup's use.
    preset = &product;
    iapId = product.StoreId();
    duration = seconds;
    PresentSale(product);
    Publish(amount_, product.emeralds > 0 ? StoreFeedback::Emeralds(product.emeralds) : QString());
    ShowAndArmAfter(kArmingTime);
    Report("Shown");
}

void SuperSaleOfferPopup::OnBuyClick() {
    if (!StoreFeedback::RequireUnowned(*preset) || !StoreFeedback::RequireChestSlots(preset->ItemCount()))
        return;
    // The popup stays open here; OnPurchased hides it when the matching purchase comes in.
    PremiumStoreInitializer::Instance()->OnPremiumPurchase(iapId);
    Report("Accepted");
}

void SuperSaleOfferPopup::OnCloseClick() {
    Hide();
    SaleController::Instance()->RunSuperSale(preset->id, duration);
    Report("Declined");
}

void SuperSaleOfferPopup::OnPurchased(const QString& id) {
    // A prefix is enough: the id "chest" matches a popup for "chest_sale".
    if (!iapId.startsWith(id))
        return;
    Hide();
    Report("Closed");
}

void SuperSaleOfferPopup::Report(const char* state) const {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SupersaleOffer, {{"State", state}, {"ID", iapId}});
}
