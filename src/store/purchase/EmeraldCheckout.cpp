/*
 * Takes a purchase paid in emeralds from request to payment. A request compares price and balance,
 * opens a confirmation or an offer of an emerald pack, and remembers what was asked for in the
 * pending fields. Complete empties those fields, pays, grants, celebrates and reports. When a pack
 * is granted in between, the callback from ResumeAfterGrant repeats the pending request against
 * the new balance.
 */
#include "store/purchase/EmeraldCheckout.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "field/saving/SaveAll.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/NewIAPInitializer.h"
#include "store/offers/chests/ChestRoulettes.h"
#include "store/purchase/ProductGrants.h"
#include "store/purchase/PurchasePopups.h"
#include "store/sales/SaleController.h"
#include "village/VillageProgress.h"

namespace {

int Balance() {
    return UserProgress::Current()->Emeralds();
}

// Makes no check of its own: the balance was compared with the price when the purchase was
// requested.
void Pay(int price) {
    VillageProgress* village = VillageProgress::Instance();
    village->SetEmeralds(SaturatingSubtract(village->Emeralds(), price));
}

// With packs of 100, 300 and 500, a shortfall of 120 gives 300; null means that none is large
// enough. Among equal packs the first one stays.
const PremiumStorePreset* SmallestPackCovering(float shortfall) {
    const PremiumStorePreset* smallest = nullptr;
    for (const PremiumStorePreset* pack : PremiumShopUtils::Instance()->GetAllPresets()) {
        if (static_cast<float>(pack->emeralds) >= shortfall && (!smallest || pack->emeralds < smallest->emeralds))
            smallest = pack;
    }
    return smallest;
}

// A pack that is on sale is requested at its sale price.
QString TopUpId(const PremiumStorePreset& pack) {
    const SaleController& sales = *SaleController::Instance();
    if (sales.CurrentStoreItem()->initial_id != pack.id)
        return pack.StoreId();
    return sales.IsSuperSaleActive() ? sales.GetSuperSaleStoreId() : sales.GetSaleStoreId();
}

// Must follow Pay, because the balance read here is reported as what is left. The price is a float
// for bricks and an int for products.
template <class Price> void ReportPayment(const QString& id, const QString& reportedId, Price price) {
    const QString amount = ToText(price);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EmeraldsItemPurchase, {{"itemId", id}, {"amount", amount}});
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EmeraldsBalanceUpdate,
                                    {{"source", "purchase"}, {"amount", "-" + amount}, {"balance", Balance()}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::PremiumBuy,
                                 {{"ID", reportedId}, {"Type", "Emerald"}, {"EmPrice", price}});
}

QString ReportedId(const QString& id) {
    if (id == IAPProductId::impr_brewing)
        return "ImprBrewing";
    return id == IAPProductId::impr_furnace ? "ImprFurnace" : id;
}

// The price is kept so that it can be refunded, should the islands ever be withdrawn.
void CelebrateIsland(const PremiumStorePreset& island, int price) {
    PurchasePopups::ShowIslandPopup(island);
    const bool twinRivers = island.id == IAPProductId::tre_island;
    twinRivers ? FeaturesState::Instance()->SetTREPrice(price) : FeaturesState::Instance()->SetGCPrice(price);
    SkyconfInitializer::LogEvent(SkyconfEventKeys::OpenZone, {{"Type", twinRivers ? "TwinRiversEdge" : "GreenCape"}});
}

// An energy refill is the one product that ends without any celebration.
void Celebrate(const PremiumStorePreset& preset, int price) {
    const QString& id = preset.id;
    if (id == IAPProductId::tre_island || id == IAPProductId::gc_island) {
        CelebrateIsland(preset, price);
    } else if (ChestRoulette::Pays(id)) {
        ChestRoulette::Open(id);
    } else if (id != IAPProductId::energy_refill) {
        PurchasePopups::ShowPurchasedPopup(preset);
    }
}

} // namespace

void EmeraldCheckout::Request(const QString& id, float discount) {
    if (id.isEmpty())
        return Clear();
    const PremiumStorePreset* preset = PremiumShopUtils::Instance()->GetPresetById(id);
    if (!preset)
        return;

    // A leftover brick offer would be taken first by Complete, in place of this product.
    bricksOfferPurchaseInProgress = nullptr;
    // ResumeAfterGrant repeats the request with a discount of 0, so a product first requested at
    // 30 keeps that 30 after its top-up.
    const bool resumedWithDiscount = emeraldDiscountInProgress > 0 && emeraldPurchaseInProgress == id;
    if (!resumedWithDiscount)
        emeraldDiscountInProgress = discount;

    const int cost = preset->EmeraldsCost(emeraldDiscountInProgress);
    if (Balance() >= cost) {
        PurchasePopups::ShowConfirmationPopup(*preset, emeraldDiscountInProgress);
    } else if (!OfferTopUp(static_cast<float>(cost))) {
        return;
    }
    emeraldPurchaseInProgress = id;
}

// Brick offers carry their emerald price in PriceRU. A player who is short is sent to the emeralds
// tab in Shop mode and offered a pack otherwise; the offer then stays pending, unless no pack is
// large enough.
void EmeraldCheckout::RequestBricks(PremiumStorePreset* preset, EmeraldsBuyMode mode) {
    if (!preset)
        return Clear();
    if (preset->PriceRU <= static_cast<float>(Balance())) {
        PurchasePopups::ShowConfirmationPopup(*preset, 0);
    } else if (mode == EmeraldsBuyMode::Shop) {
        store_.OpenStore(NewPremiumStoreController::PageOf(ShopTab::EMERALDS));
    } else if (!OfferTopUp(preset->PriceRU)) {
        return;
    }
    bricksOfferPurchaseInProgress = preset;
    _emeraldsBuyMode = mode;
}

void EmeraldCheckout::BuyEnergy(const QString& id) {
    const PremiumStorePreset* preset = PremiumShopUtils::Instance()->GetPresetById(id);
    if (!preset)
        return;
    if (Balance() < preset->EmeraldsCost())
        return store_.OpenStore(NewPremiumStoreController::PageOf(ShopTab::EMERALDS));
    // Complete would prefer a pending brick offer and apply a leftover discount, so both must go
    // first.
    Clear();
    emeraldPurchaseInProgress = id;
    Complete();
    SkyconfInitializer::LogEvent(SkyconfEventKeys::AddEnergy, {{"Type", "Emerald"}});
}

// A cost of 500 against a balance of 380 needs a pack of at least 120. TopUpId is evaluated inside
// the callback, so the id follows the sale running at that moment, not the one when the popup
// opened.
bool EmeraldCheckout::OfferTopUp(float cost) {
    const PremiumStorePreset* pack = SmallestPackCovering(cost - static_cast<float>(Balance()));
    if (pack)
        PurchasePopups::ShowAdditionalEmeraldsPopup(*pack, [this, pack] { store_.OnPremiumPurchase(TopUpId(*pack)); });
    return pack != nullptr;
}

// The callbacks read the pending fields when they run. The id is copied because Request takes a
// reference and rewrites the member; if it is empty, Request merely clears.
std::function<void()> EmeraldCheckout::ResumeAfterGrant() {
    if (!bricksOfferPurchaseInProgress)
        return [this] { Request(QString(emeraldPurchaseInProgress), 0); };
    if (_emeraldsBuyMode == EmeraldsBuyMode::Inplace)
        return [this] { RequestBricks(bricksOfferPurchaseInProgress, EmeraldsBuyMode::Inplace); };
    // The offer is still open beneath the store.
    store_.CloseStore();
    return {};
}

// Each pending value is emptied as it is read, so a repeated call cannot charge for it again.
// Saving last covers payment and grant together.
void EmeraldCheckout::Complete() {
    const float discount = std::exchange(emeraldDiscountInProgress, 0);
    if (const PremiumStorePreset* offer = std::exchange(bricksOfferPurchaseInProgress, nullptr)) {
        CompleteBricks(*offer);
    } else if (const auto* preset =
                   PremiumShopUtils::Instance()->GetPresetById(std::exchange(emeraldPurchaseInProgress, {}))) {
        CompleteProduct(*preset, preset->EmeraldsCost(discount));
    }
    SaveAll();
}

void EmeraldCheckout::CompleteBricks(const PremiumStorePreset& offer) {
    Pay(Saturated<int>(offer.PriceRU));
    VillageProgress::Instance()->AddBuildingBlocks(offer.ItemCount());
    PurchasePopups::ShowPurchasedPopup(offer);
    UserProgress::Current()->OnItemPurchased(offer.id, true);
    ReportPayment(offer.id, IAPProductId::building_blocks, offer.PriceRU);
}

void EmeraldCheckout::CompleteProduct(const PremiumStorePreset& preset, int price) {
    Log::Info("Price for {0} is {1}", preset.id, price);
    Pay(price);
    ProductGrants::GrantPaidInEmeralds(preset);
    Celebrate(preset, price);
    ReportPayment(preset.id, ReportedId(preset.id), price);
    store_.RefreshUI();
}

// The buy mode can stay, since it is read only while a brick offer is pending and RequestBricks
// sets both.
void EmeraldCheckout::Clear() {
    emeraldPurchaseInProgress.clear();
    emeraldDiscountInProgress = 0;
    bricksOfferPurchaseInProgress = nullptr;
}
