/*
 * Keeps one ordinary sale running at a time, chosen from a rotation, with an optional super sale
 * on top that pauses it. StartUp restores both from the ids in UserProgress and the end times in
 * MergeController; after that, Update counts down whichever is active and moves on when it ends.
 * Changes go through SetCurrentSale and SetCurrentSuperSale, which store the new state and refresh
 * the labels. StartUp must set the store item before the timers run, since they write to it.
 */
#include "store/sales/SaleController.h"

#include "core/ads/AdsSaleController.h"
#include "core/ads/AdwellController.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/DeveloperSwitches.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Clock.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Popups.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/offers/scheduler/GlobalOffersController.h"
#include "store/offers/supersale/SuperSaleOfferController.h"
#include "store/sales/SaleItemController.h"
#include "store/sales/SalePricing.h"

namespace {

// The id must be in the catalogue, since the result is dereferenced.
const PremiumStorePreset& Product(const QString& id) {
    return *PremiumShopUtils::Instance()->GetPresetById(id);
}

// A player who is offered super sales is spared the remove-ads sale.
bool AreSuperSalesOffered() {
    return GlobalOffersController::Instance()->Offers().supersaleOfferController->IsAvailable();
}

} // namespace

void SaleController::StartUp() {
    if (HasStarted())
        return;
    _saleItemController = PremiumStoreInitializer::Instance()->GetSaleItem();
    _saleItemController->OnBuy.Add(this, &SaleController::OnPSBuyClick);

    const UserProgress& progress = *UserProgress::Current();
    isAdsAvailable = !progress.IsItemPurchased(IAPProductId::off_ads_90) &&
                     !progress.IsItemPurchased(IAPProductId::off_ads) &&
                     !progress.IsSaleExpired(IAPProductId::off_ads_90) && !AreSuperSalesOffered();
    if (isAdsAvailable)
        AdwellController::OnInterstitialAdsFinished.Add(this, &SaleController::OnInterstitialAdsFinished);

    // The order matters: unknown ids go first so that they are not resumed, and the ordinary sale
    // must be set before a super sale, which reads currentSale.
    ForgetUnknownSales();
    ResumeSale();
    ResumeSuperSale();
}

void SaleController::ForgetUnknownSales() {
    UserProgress* progress = UserProgress::Current();
    if (const QString id = progress->ActiveSale(); !id.isEmpty() && !rotation_.Find(id)) {
        Saved::Unknown("sale", id);
        progress->SetActiveSale({});
    }
    if (const QString id = progress->LastUnfinishedSale(); !id.isEmpty() && !rotation_.Find(id)) {
        Saved::Unknown("interrupted sale", id);
        progress->SetLastUnfinishedSale({});
    }
    if (const QString id = progress->ActiveSuperSale(); !id.isEmpty() && !rotation_.FindSuper(id)) {
        Saved::Unknown("super sale", id);
        progress->SetActiveSuperSale({});
    }
}

// Without a recorded sale, the rotation starts at its first. A sale whose end still lies ahead
// continues; one that ended in the meantime gives way to its successor.
void SaleController::ResumeSale() {
    UserProgress* progress = UserProgress::Current();
    const SalePreset* recorded = rotation_.Find(progress->ActiveSale());
    if (!recorded)
        return Begin(rotation_.First());
    const DateTime end = std::min(MergeController::Instance()->SaleExpirationTimer(), LatestEnd(*recorded));
    if (end > Clock::UtcNow())
        return SetCurrentSale(recorded, end);

    const bool adsSale = recorded->Id == IAPProductId::off_ads_90;
    // Only these two are recorded as expired here. Listeners receive null because currentSale has
    // not been set yet.
    if (end.IsSet() && (adsSale || recorded->Id == DragonslayerSaleController::SaleId)) {
        progress->OnSaleExpired(recorded->Id);
        OnSaleExpired.Raise(nullptr);
        if (adsSale)
            return Begin(rotation_.Fallback());
    }
    Begin(TakeSuccessorOf(*recorded));
}

// If the super sale ran out in the meantime, its listeners are told now, as no Update could do it.
void SaleController::ResumeSuperSale() {
    const SuperSalePreset* recorded = rotation_.FindSuper(UserProgress::Current()->ActiveSuperSale());
    if (!recorded)
        return;
    const DateTime end = MergeController::Instance()->SuperSaleExpirationTimer();
    end > Clock::UtcNow() ? SetCurrentSuperSale(recorded, end) : OnSuperSaleExpired.Raise(recorded);
}

// A clock that was set back since the end was saved must not make a sale last longer than it can from now: its own
// length, the chest's time in the store for the dragonslayer's, and the rest of a super sale that holds it.
DateTime SaleController::LatestEnd(const SalePreset& sale) {
    const bool chest = sale.Id == DragonslayerSaleController::SaleId;
    const double length =
        chest ? std::max(sale.Duration, DragonslayerSaleController::OutFieldDuration()) : sale.Duration;
    const DateTime now = Clock::UtcNow();
    const DateTime superSaleEnd = MergeController::Instance()->SuperSaleExpirationTimer();
    // The recorded id stays after a super sale has ended, so its end time must be checked too.
    const bool held = rotation_.FindSuper(UserProgress::Current()->ActiveSuperSale()) && superSaleEnd > now;
    // An ordinary sale of 3600 s held by a super sale with 600 s left can end at most 4200 s from
    // now.
    return now.AddSeconds(length + (held ? superSaleEnd - now : 0));
}

// After an interruption, the rotation goes on from the sale that was interrupted.
const SalePreset* SaleController::TakeSuccessorOf(const SalePreset& ended) {
    // Read before it is cleared, so an interruption counts only once. If A was interrupted by B,
    // the sale after A follows, not the one after B.
    const SalePreset* interrupted = rotation_.Find(UserProgress::Current()->LastUnfinishedSale());
    UserProgress::Current()->SetLastUnfinishedSale({});
    return rotation_.After(interrupted ? *interrupted : ended, rotation_.First());
}

// A duration of -1 stands for the sale's own length.
void SaleController::Begin(const SalePreset* sale, int duration) {
    SetCurrentSale(sale, Clock::UtcNow().AddSeconds(duration == -1 ? sale->Duration : duration));
}

// An end that has already passed restarts the sale for its full Duration, so it never begins
// expired. Id and end time are stored before the game is saved.
void SaleController::SetCurrentSale(const SalePreset* sale, DateTime end) {
    currentSale = sale;
    saleExpirationTime = end < Clock::UtcNow() ? Clock::UtcNow().AddSeconds(sale->Duration) : end;
    UserProgress::Current()->SetActiveSale(sale->Id);
    MergeController::Instance()->UpdateSaleExpirationTimer(saleExpirationTime);
    GameController::Instance()->SaveGame();
    OnMSLocalizationChanged();
    OnPSLocalizationChanged();
}

// Needs a current sale, whose id is noted so that the rotation later goes on from it. Listeners
// are told last, once state and labels are up to date.
void SaleController::SetCurrentSuperSale(const SuperSalePreset* sale, DateTime end) {
    currentSuperSale = sale;
    superSaleExpirationTime = end;
    UserProgress::Current()->SetActiveSuperSale(sale->Id);
    UserProgress::Current()->SetLastUnfinishedSale(currentSale->Id);
    MergeController::Instance()->UpdateSuperSaleExpirationTimer(end);
    OnMSLocalizationChanged();
    OnPSLocalizationChanged();
    OnSuperSaleRun.Raise(sale);
}

void SaleController::RunSale(const QString& saleId, int duration) {
    const SalePreset* sale = rotation_.Find(saleId);
    if (!sale)
        return;
    UserProgress::Current()->SetLastUnfinishedSale(currentSale->Id);
    Begin(sale, duration);
}

// Does nothing during a super sale. Clearing the interrupted sale makes the rotation go on from
// the current one, and the expiry is announced before Begin replaces currentSale.
void SaleController::RunNextSale() {
    if (IsSuperSaleActive())
        return;
    UserProgress::Current()->SetLastUnfinishedSale({});
    OnSaleExpired.Raise(currentSale);
    Begin(rotation_.After(*currentSale, rotation_.Fallback()));
    OnSaleRun.Raise(currentSale);
}

void SaleController::RunSuperSale(const QString& id, int duration) {
    Log::Info("Run supersale {0} for {1} seconds", id, duration);
    const SuperSalePreset* sale = rotation_.FindSuper(id);
    if (!sale)
        return;
    SetCurrentSuperSale(sale, Clock::UtcNow().AddSeconds(duration));
    // The paused sale moves back by the same length: with 1000 s left and a super sale of 600 s,
    // it ends in 1600 s and still has its 1000 s afterwards. This call also saves the game.
    SetCurrentSale(currentSale, saleExpirationTime.AddSeconds(duration));
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SuperSale, {{"State", "Start"}, {"ID", id}});
}

// May only be called while a super sale is active, as its id is read at the end.
void SaleController::StopSuperSale() {
    const SuperSalePreset* stopped = std::exchange(currentSuperSale, nullptr);
    // Stopped 200 s into a 600 s super sale, the difference below is -400 s. A paused sale that
    // had 1000 s left at the start was due at 1600 s and is now due at 1200 s, which again leaves
    // 1000 s.
    const DateTime now = Clock::UtcNow();
    MergeController::Instance()->UpdateSuperSaleExpirationTimer(now);
    // The paused sale was moved back by the whole super sale, and keeps only the part that was spent.
    SetCurrentSale(currentSale, saleExpirationTime.AddSeconds(now - superSaleExpirationTime));
    OnSuperSaleExpired.Raise(stopped);
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SuperSale, {{"State", "End"}, {"ID", stopped->Id}});
}

// Only one countdown is checked, so a paused sale cannot expire beneath a super sale.
void SaleController::Update() {
    IsSuperSaleActive() ? CheckSuperSaleEnd() : CheckSaleEnd();
}

void SaleController::CheckSaleEnd() {
    const double remaining = saleExpirationTime - Clock::UtcNow();
    ShowSaleTime(std::max(remaining, 0.0));
    if (remaining > 0)
        return;
    UserProgress::Current()->OnSaleExpired(currentSale->Id);
    OnSaleExpired.Raise(currentSale);
    Begin(TakeSuccessorOf(*currentSale));
}

void SaleController::CheckSuperSaleEnd() {
    const double remaining = superSaleExpirationTime - Clock::UtcNow();
    ShowTimer(FormatHoursMinutesSeconds(std::max(remaining, 0.0)));
    if (remaining > 0)
        return;
    const SuperSalePreset* ended = std::exchange(currentSuperSale, nullptr);
    // The end was already moved back when the super sale began, so it is passed unchanged; the
    // call refreshes labels and saves.
    SetCurrentSale(currentSale, saleExpirationTime);
    OnSuperSaleExpired.Raise(ended);
}

void SaleController::ShowSaleTime(double seconds) {
    const bool dragonslayer = currentSale->Id == DragonslayerSaleController::SaleId;
    const QString text = dragonslayer ? FormatMinutesSeconds(seconds) : FormatHoursMinutesSeconds(seconds);
    ShowTimer(text);
    if (dragonslayer)
        DragonslayerSaleController::Instance()->SetSaleTimer(text);
    if (auto* adsPopup = qobject_cast<AdsSaleController*>(_adsSaleController);
        adsPopup && currentSale->Id == IAPProductId::off_ads_90)
        adsPopup->SetPopupExpirationTimer(text);
}

void SaleController::ShowTimer(const QString& text) {
    Publish(msTimer, text);
    _saleItemController->SetTimer(text);
}

// During a super sale this is the product under InitialId, while the discounted variant sold is
// the one under the super sale's own Id.
const PremiumStorePreset* SaleController::CurrentStoreItem() const {
    return &Product(IsSuperSaleActive() ? currentSuperSale->InitialId : currentSale->Id);
}

QString SaleController::GetSaleStoreId() const {
    const PremiumStorePreset& entry = *CurrentStoreItem();
    return IsSuperSaleActive() || entry.IsPaidInEmeralds() ? entry.id : entry.StoreId();
}

QString SaleController::GetSuperSaleStoreId() const {
    return Product(currentSuperSale->Id).StoreId();
}

QString SaleController::GetSaleDiscount() const {
    return SalePricing::Discount(Product(currentSale->Id));
}

QString SaleController::GetSuperSaleDiscount() const {
    return IsSuperSaleActive() ? SalePricing::Discount(Product(currentSuperSale->Id)) : QStringLiteral("?");
}

void SaleController::OnMSLocalizationChanged() {
    Publish(msIcon, IsSuperSaleActive() ? currentSuperSale->SmallIcon : currentSale->SmallIcon);
    Publish(msName, Translated(CurrentStoreItem()->LocalizationKey));
}

void SaleController::OnPSLocalizationChanged() {
    if (!HasStarted())
        return;
    IsSuperSaleActive() ? _saleItemController->ActivateSuperSale(currentSuperSale->Icon)
                        : _saleItemController->ActivateSale(currentSale->Icon);
    _saleItemController->SetTitle(Localization::Translate(CurrentStoreItem()->LocalizationKey).toUpper());
    // The title comes from the store item, price and discount from the variant that is sold.
    const PremiumStorePreset& sold = Product(IsSuperSaleActive() ? currentSuperSale->Id : currentSale->Id);
    _saleItemController->SetPrice(SalePricing::Price(sold), sold.IsPaidInEmeralds(), SalePricing::Discount(sold));
}

void SaleController::OnPSBuyClick() {
    if (*DeveloperSwitches::skipSale)
        return RunNextSale();
    PremiumStoreInitializer* store = PremiumStoreInitializer::Instance();
    // Refers to the catalogue entry, so it still names the tapped product below, even if the
    // purchase changes the current sale.
    const PremiumStorePreset& entry = *CurrentStoreItem();
    if (IsSuperSaleActive()) {
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SaleTap, {{"name", currentSuperSale->Id}});
        if (StoreFeedback::RequireChestSlots(entry.ItemCount()))
            store->OnPremiumPurchase(GetSuperSaleStoreId());
        return;
    }
    if (entry.id == DragonslayerSaleController::SaleId)
        return DragonslayerSaleController::Instance()->ShowSalePopup();
    // An owned product sends no tap event, while a full chest stops only the purchase.
    if (!StoreFeedback::RequireUnowned(entry))
        return;
    if (StoreFeedback::RequireChestSlots(entry.ItemCount()))
        entry.IsPaidInEmeralds() ? store->OnEmeraldsPremiumPurchase(entry.id, 0)
                                 : store->OnPremiumPurchase(GetSaleStoreId());
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SaleTap, {{"name", entry.id}});
}

void SaleController::OnInterstitialAdsFinished() {
    if (AreSuperSalesOffered())
        isAdsAvailable = false;
    // With an interval of 3, every third ad resets the count and may open the popup.
    if (++interstitialShownCount < showInterval)
        return;
    interstitialShownCount = 0;
    const QString& id = IAPProductId::off_ads_90;
    if (isAdsAvailable && currentSale->Id != id && !UserProgress::Current()->IsSaleExpired(id))
        ForceShowAdsPopup();
}

// The sale begins first, so the popup opens with its sale running. The controller is kept so that
// ShowSaleTime can pass it the countdown.
void SaleController::ForceShowAdsPopup() {
    Begin(rotation_.Find(IAPProductId::off_ads_90));
    if (Popup* popup = Popups::Show(adsSalePopupName))
        _adsSaleController = popup->Find<AdsSaleController>();
}
