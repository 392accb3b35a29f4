/*
 * Routes store requests to the pages, the price service or the emerald checkout, and grants
 * products priced in money itself. Awake has to find the pages first, because opening, closing and
 * refreshing all go through them. Cells set up by AddItem send their clicks back here, where the
 * product's currency decides between OnPremiumPurchase and the checkout. Arriving prices reach the
 * pages through UpdateItems, and progress events through RefreshUI.
 */
#include "store/front/NewIAPInitializer.h"

#include "collections/skinchest/SkinChestController.h"
#include "collections/skins/SkinsProgress.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "engine/Popups.h"
#include "field/chests/MysteryChestController.h"
#include "field/ladder/MergeController.h"
#include "field/saving/SaveAll.h"
#include "services/Services.h"
#include "services/store/StorePriceService.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/offers/OffersState.h"
#include "store/offers/chests/ChestRoulettes.h"
#include "store/pages/PremiumStoreItem.h"
#include "store/purchase/ProductGrants.h"
#include "store/purchase/PurchasePopups.h"
#include "store/sales/SaleController.h"
#include "store/sales/SaleItemController.h"

#include <QRegularExpression>

namespace {

const QString premiumStorePopup = QStringLiteral("PremiumStorePopupNew");
const QString chestInfoPopupName = QStringLiteral("PremiumChestInfoPopup");
const QString archeryInfoPopupName = QStringLiteral("ArcheryChestInfoPopup");

const PremiumStorePreset* Product(const QString& id) {
    return PremiumShopUtils::Instance()->GetPresetById(id);
}

// The member pointer selects the flag to test, sale or superSale, so one search serves both. The
// first match in catalogue order wins, and null means that the product has no such variant.
const PremiumStorePreset* VariantOf(const PremiumStorePreset& regular, bool PremiumStorePreset::*kind) {
    for (const PremiumStorePreset* preset : PremiumShopUtils::Instance()->GetAllPresets()) {
        if (preset->*kind && preset->initial_id == regular.id)
            return preset;
    }
    return nullptr;
}

} // namespace

void NewIAPInitializer::Awake() {
    pages_ = Popups::Get(premiumStorePopup)->Find<NewPremiumStoreController>();
    pages_->Initialize(this);
}

void NewIAPInitializer::Start() {
    RefreshWhenChestsUnlock();
    // The cells ask which sale is running.
    SaleController::Instance()->StartUp();
    RefreshUI();
    // The pages have been refreshed by now without waiting for prices; this callback updates them
    // once the service has something to report.
    Services::StorePrices().Initialize({this, [this] { UpdateItems(); }});
    ChestRoulette::OpenUnpaid();
}

void NewIAPInitializer::RefreshWhenChestsUnlock() {
    const FeaturesState& features = *FeaturesState::Instance();
    const int level = MergeController::Instance()->MaxOpenLevel();
    // Only an unlock still to come needs a subscription: for a chest that starts at level 8, level
    // 7 subscribes and level 8 does not. One handler covers both chests.
    if ((features.AlchemyChestOn() && level < features.AlchemyChestLvlStart()) ||
        (features.CraftsmanChestOn() && level < features.CraftsmanChestLvlStart()))
        MergeController::UnlockedNewLevel.Add(this, &NewIAPInitializer::RefreshUI);
    // The rest concerns archery alone, and again subscribes only to what has not happened yet.
    if (features.ArcheryChestOff())
        return;
    if (!OffersState::Instance()->ArcheryOfferSeen())
        OffersState::OnArcheryOfferSeen.Add(this, &NewIAPInitializer::RefreshUI);
    if (!OffersState::Instance()->CrossbowReceived())
        OffersState::OnCrossbowReceived.Add(this, &NewIAPInitializer::RefreshUI);
}

void NewIAPInitializer::OpenStore(int page) {
    pages_->OpenStore(page, {}, false, false);
}

void NewIAPInitializer::OpenSale() {
    const SaleController& sales = *SaleController::Instance();
    // A sale must be running when this is called, since the current one is used without a check.
    if (sales.CurrentSale()->Id == DragonslayerSaleController::SaleId)
        return DragonslayerSaleController::Instance()->ShowSalePopup();
    // The page follows from whether the product is an emerald pack, not from its tab as in
    // OpenItem.
    OpenStore(NewPremiumStoreController::PageOf(sales.CurrentStoreItem()->IsEmeraldPack() ? ShopTab::EMERALDS
                                                                                          : ShopTab::EQIPMENT));
}

void NewIAPInitializer::OpenItem(const QString& item, bool scrollTo, bool openBuy) {
    if (const PremiumStorePreset* preset = Product(item))
        pages_->OpenStore(NewPremiumStoreController::PageOf(preset->tab), item, scrollTo, openBuy);
}

void NewIAPInitializer::CloseStore() {
    pages_->Close();
}

bool NewIAPInitializer::ScrollingInProgress() const {
    return pages_->ScrollingInProgress();
}

SaleItemController* NewIAPInitializer::GetSaleItem() const {
    return Popups::Get(premiumStorePopup)->Find<SaleItemController>();
}

void NewIAPInitializer::UpdateItems() {
    pages_->UpdateItems();
    // The sale and the skin chest are refreshed separately, as updating the pages is not relied on
    // to reach them.
    SaleController::Instance()->OnPSLocalizationChanged();
    SkinChestController::Instance()->UpdatePrice();
}

void NewIAPInitializer::RefreshUI() {
    pages_->RefreshUI();
}

QString NewIAPInitializer::GetPrice(const QString& id) const {
    const auto price = Services::StorePrices().Find(id);
    return price ? TrimPrice(price->text) : QStringLiteral("?");
}

double NewIAPInitializer::GetDecimalPrice(const QString& id) const {
    const auto price = Services::StorePrices().Find(id);
    return price ? price->price : 0;
}

int NewIAPInitializer::GetEmeraldsPrice(const QString& id) const {
    const PremiumStorePreset* preset = Product(id);
    // EmeraldsCost is called with its default fraction of 0, so this is the price before any
    // discount.
    return preset ? preset->EmeraldsCost() : 0;
}

QString NewIAPInitializer::TrimPrice(QString text) {
    // Turns "5,00 €" into "5 €" and leaves "12,50 €" alone; the lookahead spares "1,005", where
    // another digit follows. A text containing ",000" is returned whole, because there the comma
    // may separate thousands.
    static const QRegularExpression zeroDecimals(R"(,00(?!\d))");
    return text.contains(",000") ? text : text.remove(zeroDecimals);
}

void NewIAPInitializer::OnPremiumPurchase(const QString& requestedId) {
    const QString& suffix = IAPProductId::kAlternativeSuffix;
    // A request may carry the alternative id, but the catalogue is searched by the regular one.
    // The suffix has to go before the lookup and before the comparisons of the id below.
    const QString id = requestedId.endsWith(suffix) ? requestedId.chopped(suffix.size()) : requestedId;
    const PremiumStorePreset* preset = Product(id);
    if (!preset)
        return;

    // Progress is touched only after the lookup, so an unknown id leaves no trace.
    UserProgress::Current()->SetValuablePurchase(true);
    // A super sale is recognised here by the ending of its id, not by the preset's superSale flag,
    // so such a product's id must keep that ending.
    if (id.endsWith("_sale2"))
        UserProgress::Current()->OnSuperSalePurchased(id);
    // These two chests have grants of their own and skip the purchased popup that other products
    // get.
    if (id == IAPProductId::mystery_chest) {
        GrantMysteryChest();
    } else if (id == IAPProductId::skin_chest) {
        SkinsProgress::Instance()->OnSkinChestReceived();
        SkinChestController::Instance()->GrabChest();
    } else {
        ProductGrants::GrantRequested(*preset);
        PurchasePopups::ShowPurchasedPopup(*preset, checkout_.ResumeAfterGrant());
    }
    // Comes after all the branches, so that whichever grant was made is included in the save.
    SaveAll();
}

void NewIAPInitializer::GrantMysteryChest() {
    const MysteryChestController& chest = *MysteryChestController::Instance();
    // Read once, so that the grant and both events name the same item even if the chest's current
    // one changes in between.
    ItemSO* item = chest.CurrentItem;
    ProductGrants::AddToChest(item, chest.CurrentItemCount);
    OnMysteryChestBuy.Raise(item);
    UserProgress::Current()->OnMysteryChestBuy();
    UserProgress::Current()->OnItemPurchased(IAPProductId::mystery_chest, false);
    // While the mystery chest's own popup is visible, the item is not presented a second time as
    // new; OnMysteryChestBuy has been raised in either case.
    if (!Popups::IsVisible(MysteryChestController::popupName))
        OnNewItemShow.Raise(item);
}

void NewIAPInitializer::AddItem(PremiumStoreItem* cell, const PremiumStorePreset* preset) {
    // The cell receives the regular product with its sale and super-sale variants, either of which
    // may be null.
    cell->SetPresets(preset, VariantOf(*preset, &PremiumStorePreset::sale),
                     VariantOf(*preset, &PremiumStorePreset::superSale));
    cell->OnPremiumInfoClick.Add(this, &NewIAPInitializer::OnPremiumInfoClick);
    // The handler is chosen once, from the regular product, so its variants must be paid for in
    // the same currency. A product that allows both ways of paying counts as one for emeralds.
    if (preset->IsPaidInEmeralds()) {
        cell->OnPremiumPurchase.Add(this, [this](const QString& id) { OnEmeraldsPremiumPurchase(id, 0); });
    } else {
        cell->OnPremiumPurchase.Add(this, &NewIAPInitializer::OnPremiumPurchase);
    }
}

void NewIAPInitializer::OnPremiumInfoClick(const PremiumStorePreset* preset) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::PremiumShopInfo, {{"itemId", preset->id}});
    // Tested by id first, so the archery chest gets its own popup whatever its PremiumStoreInfo
    // says.
    if (preset->id == IAPProductId::archery_chest) {
        Popups::Show(archeryInfoPopupName);
    } else if (preset->PremiumStoreInfo == PremiumStoreInfo::WithoutImage) {
        Popups::Show(chestInfoPopupName);
    } else {
        PurchasePopups::ShowInfoPopup(*preset);
    }
}
