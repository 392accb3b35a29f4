/*
 * Keeps a store cell in step with the sales of its product and turns clicks into purchase
 * requests. The state is a look (normal, sale or super sale), set by OnEnable from the saved sales
 * and afterwards by the SaleController events. A change of look goes through UpdatePreview, which
 * republishes the texts, and Offered maps the look to the preset whose price and id are used.
 * SetPresets must come before the cell is enabled.
 */
#include "store/pages/PremiumStoreItem.h"

#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/offers/chests/ChestRoulettes.h"
#include "store/pages/NewPremiumStoreController.h"
#include "store/sales/SaleController.h"
#include "store/sales/SalePricing.h"

namespace {

QString CountText(const PremiumStorePreset& product) {
    if (product.IsEmeraldPack())
        return StoreFeedback::Emeralds(product.emeralds);
    // One kind of item counted 16 gives "x16"; a mixed product or a single piece gives no text.
    return product.Items.size() == 1 && product.ItemCount() > 1 ? Format("x{0}", product.ItemCount()) : QString();
}

} // namespace

void PremiumStoreItem::SetPresets(const PremiumStorePreset* regular, const PremiumStorePreset* onSale,
                                  const PremiumStorePreset* onSuperSale) {
    // The presets are not owned. The regular one is read unchecked and must not be null, while the
    // other two may be.
    preset = regular;
    salePreset = onSale;
    superSalePreset = onSuperSale;
    Publish(productId_, preset->id);
    Publish(paidInEmeralds_, preset->IsPaidInEmeralds());
}

void PremiumStoreItem::Start() {
    SaleController::OnSaleRun.Add(this, &PremiumStoreItem::OnSaleRun);
    SaleController::OnSaleExpired.Add(this, &PremiumStoreItem::OnSaleExpired);
    SaleController::OnSuperSaleRun.Add(this, &PremiumStoreItem::OnSuperSaleRun);
    SaleController::OnSuperSaleExpired.Add(this, &PremiumStoreItem::OnSuperSaleExpired);
}

void PremiumStoreItem::OnEnable() {
    // Recorded even when a super sale takes the look, so that OnSuperSaleExpired can go back to
    // the sale.
    isSellActive = IsSaleActive();
    if (IsSuperSaleActive())
        return UpdatePreview(Look::SuperSale);
    UpdatePreview(isSellActive && !SaleController::Instance()->IsSuperSaleActive() ? Look::Sale : Look::Normal);
}

bool PremiumStoreItem::IsSaleActive() const {
    // The id is compared first, so CurrentSale is dereferenced only when the saved sale is this
    // product's. off_ads_90 counts even outside the rotation.
    return salePreset && UserProgress::Current()->ActiveSale() == salePreset->id &&
           (SaleController::Instance()->CurrentSale()->InRotation || salePreset->id == IAPProductId::off_ads_90) &&
           MergeController::Instance()->SaleExpirationTimer() > Clock::UtcNow();
}

bool PremiumStoreItem::IsSuperSaleActive() const {
    return superSalePreset && UserProgress::Current()->ActiveSuperSale() == superSalePreset->id &&
           MergeController::Instance()->SuperSaleExpirationTimer() > Clock::UtcNow();
}

void PremiumStoreItem::OnSaleRun(const SalePreset* sale) {
    if (!salePreset || salePreset->id != sale->Id || !sale->InRotation)
        return;
    isSellActive = true;
    UpdatePreview(Look::Sale);
}

void PremiumStoreItem::OnSaleExpired() {
    isSellActive = false;
    UpdatePreview(Look::Normal);
}

void PremiumStoreItem::OnSuperSaleRun(const SuperSalePreset* sale) {
    // InitialId is matched against the regular product, not the variant; cells of other products
    // drop their sale look.
    UpdatePreview(superSalePreset && sale->InitialId == preset->id ? Look::SuperSale : Look::Normal);
}

void PremiumStoreItem::OnSuperSaleExpired() {
    UpdatePreview(isSellActive ? Look::Sale : Look::Normal);
}

void PremiumStoreItem::UpdatePreview(Look look) {
    // Must come first, since Offered and UpdatePrice read look_.
    Publish(look_, look);
    Publish(icon_, Offered().Icon);
    Publish(name_, Localization::Translate(preset->LocalizationKey).toUpper());
    Publish(count_, CountText(*preset));
    Publish(profitDiscountText_,
            preset->profit.isEmpty()
                ? QString()
                : TextUtils::GetTranslationForSale("PremiumStore.Profit", preset->profit).toUpper());
    UpdatePrice();
}

void PremiumStoreItem::UpdatePrice() {
    Publish(price_, SalePricing::Price(*preset));
    Publish(salePriceText_, look_ == Look::Normal ? QString() : SalePricing::Price(Offered()));
    Publish(saleDiscountText_, DiscountText());
}

QString PremiumStoreItem::DiscountText() const {
    const SaleController& sales = *SaleController::Instance();
    if (look_ == Look::SuperSale)
        return sales.GetSuperSaleDiscount();
    return look_ == Look::Sale ? TextUtils::GetTranslationForSale("PremiumStore.Sale", sales.GetSaleDiscount())
                               : QString();
}

// Dereferences the variant unchecked, so a sale look may be set only where that preset exists; the
// checks on salePreset and superSalePreset before each change of look see to it.
const PremiumStorePreset& PremiumStoreItem::Offered() const {
    if (look_ == Look::SuperSale)
        return *superSalePreset;
    return look_ == Look::Sale ? *salePreset : *preset;
}

int PremiumStoreItem::ColorScheme() {
    return NewPremiumStoreController::ColorScheme();
}

// Building Blocks take no slot, a stacked item takes one per entry and anything else one per
// piece. 64 TNT, 3 swords and 500 Building Blocks need 1 + 3 + 0 = 4, or 5 where
// ChestRoulette::Pays holds.
int PremiumStoreItem::SlotsNeeded(const PremiumStorePreset& product) {
    static const QStringList stacked{"TNT", "Diamond", "Iron Ingot", "Gold Ingot"};
    int needed = ChestRoulette::Pays(product.id) ? 1 : 0;
    for (const PremiumStorePresetItem& entry : product.Items) {
        if (entry.Item->name != "Building Blocks")
            needed += stacked.contains(entry.Item->name) ? 1 : entry.Count;
    }
    return needed;
}

void PremiumStoreItem::OnBuyClick() {
    if (PremiumStoreInitializer::Instance()->ScrollingInProgress())
        return;
    const UserProgress& progress = *UserProgress::Current();
    // A valuable purchase already switches advertisements off, so both ad products are refused
    // before ownership is looked at.
    if ((preset->id == IAPProductId::off_ads || preset->id == IAPProductId::off_ads_90) &&
        progress.ValuablePurchase()) {
        StoreFeedback::Refuse("Notifications.AdsAlreadySwitchedOff");
    } else if (StoreFeedback::RequireUnowned(*preset) && StoreFeedback::RequireChestSlots(SlotsNeeded(*preset))) {
        // Ownership and space are checked on the regular preset, but the id is that of the variant
        // on show: the catalogue id for emeralds, the store id for money.
        OnPremiumPurchase.Raise(paidInEmeralds_ ? Offered().id : Offered().StoreId());
    }
}

void PremiumStoreItem::OnInfoClick() {
    if (!PremiumStoreInitializer::Instance()->ScrollingInProgress())
        OnPremiumInfoClick.Raise(&Offered());
}
