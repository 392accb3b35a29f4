/*
 * Settles whether the player qualifies for a super sale, then polls while enabled and raises an
 * event when the offer is due. Awake must run before OnEnable, because a start of zero makes
 * IsActive false and ends the polling at once. Show is the other half and opens the popup for a
 * product that the caller names.
 */
#include "store/offers/supersale/SuperSaleOfferController.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/InstallData.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/SavedNames.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/offers/supersale/SuperSaleOfferPopup.h"

void SuperSaleOfferController::Awake() {
    _supersaleStart = SkyconfInitializer::GetLongValue(RemoteConfigKeys::SUPERSALE_START);
    UserProgress* progress = UserProgress::Current();
    // Decided anew if the save says neither.
    if (const QString decided = progress->SuperSaleAvailable(); decided != "true" && decided != "false") {
        if (decided != "undefined")
            Saved::Unknown("super sale decision", decided);
        // The answer is saved as text and later runs keep it, so a purchase made after a "true"
        // does not withdraw the offer here.
        progress->SetSuperSaleAvailable(progress->ValuablePurchase() ? "false" : "true");
    }
}

void SuperSaleOfferController::OnEnable() {
    check_ = StartRoutine(CheckAvailability());
}

bool SuperSaleOfferController::IsActive() const {
    return _supersaleStart != 0 && UserProgress::Current()->SuperSaleAvailable() == "true";
}

bool SuperSaleOfferController::IsAvailable() const {
    return IsActive() &&
           Clock::UtcNow() - InstallData::Instance()->GetInstallDateTime() >= static_cast<double>(_supersaleStart);
}

Routine SuperSaleOfferController::CheckAvailability() {
    constexpr double kCheckPeriod = 30;
    // Once IsActive turns false the routine ends, and only another OnEnable starts it again.
    while (IsActive()) {
        // The event is raised again on each pass while the conditions hold, so listeners must
        // expect repeats.
        if (IsAvailable() && UserProgress::Current()->IsSaleExpired(DragonslayerSaleController::SaleId))
            OnSupersaleAvailable.Raise();
        co_await Seconds(kCheckPeriod);
    }
}

void SuperSaleOfferController::Show(const QString& name, int interval, const std::function<void()>& callback) {
    // The configuration may file any offer under this type.
    const PremiumStorePreset* product = PremiumShopUtils::Instance()->GetPresetById(name);
    // An unknown name, or a product without a super sale, returns before the callback and the
    // event.
    if (!product || !product->superSale)
        return;
    if (auto* popup = ProductPopup::Fetch<SuperSaleOfferPopup>("SupersaleOfferPopup"))
        popup->Show(*product, interval);
    callback();
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SupersaleOffer, {{"State", "Shown"}, {"ID", product->id}});
}
