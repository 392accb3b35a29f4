/*
 * Fills the sale popup with its prices and discount when it is enabled, starts the purchase, and
 * hides the popup once a sale product has been bought. Prices and purchase both depend on one
 * remote switch, which is read on enabling and kept.
 */
#include "core/ads/AdsSaleController.h"

#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Popup.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"

namespace {
// A fixed figure, not worked out from the two prices shown with it.
constexpr int kDiscountPercent = 60;
}

void AdsSaleController::OnEnable() {
    const PremiumStoreInitializer* store = PremiumStoreInitializer::Instance();
    // Must come before the prices: SaleProduct() reads this flag, and so does the later purchase,
    // which keeps the price shown and the product bought in step.
    _useAlternativeAdsPrice = SkyconfInitializer::Instance()->UseAlternativeIAP(IAPProductId::off_ads_90);
    Publish(adsSaleDiscount, TextUtils::GetPercentageValue(kDiscountPercent));
    Publish(newPriceText, store->GetPrice(SaleProduct()));
    Publish(oldPriceText, store->GetPrice(_useAlternativeAdsPrice ? IAPProductId::off_ads_alt : IAPProductId::off_ads));
    UserProgress::OnNewItemPurchased.Add(this, &AdsSaleController::OnItemPurchased);
}

void AdsSaleController::OnDisable() {
    UserProgress::OnNewItemPurchased.Remove(this);
}

void AdsSaleController::PurchaseAdsSale() {
    PremiumStoreInitializer::Instance()->OnPremiumPurchase(SaleProduct());
}

void AdsSaleController::OnItemPurchased(const QString& id) {
    // Either variant closes the popup, whichever one the switch has chosen; other purchases leave
    // it open.
    if (id == IAPProductId::off_ads_90 || id == IAPProductId::off_ads_90_alt)
        Scene::FindAbove<Popup>(Object())->Hide();
}

QString AdsSaleController::SaleProduct() const {
    return _useAlternativeAdsPrice ? IAPProductId::off_ads_90_alt : IAPProductId::off_ads_90;
}
