/*
 * Offers the improved furnace and brewing stations in a shared popup and reports each showing.
 * StationOffer holds the common flow, and the two controllers supply the product, the
 * configuration keys, the use count and the reported price. The use counts come from OffersState,
 * where OfferTriggers raises them.
 */
#include "store/offers/stations/StationOffers.h"

#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "store/catalogue/IAPProductId.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/offers/OffersState.h"
#include "store/offers/stations/OfferPopup.h"

// The start and frequency are read at construction, not at each check.
StationOffer::StationOffer(QString productId, const char* reportedId, const char* startKey, const char* frequencyKey)
    : productId_(std::move(productId)), reportedId_(reportedId), start_(SkyconfInitializer::GetIntValue(startKey)),
      frequency_(SkyconfInitializer::GetIntValue(frequencyKey)) {}

void StationOffer::Show(const QString& /*id*/, const Callback& callback, bool /*force*/) {
    // Dereferenced unchecked, so productId_ must name an existing preset.
    const PremiumStorePreset& product = *PremiumShopUtils::Instance()->GetPresetById(productId_);
    if (auto* popup = ProductPopup::Fetch<OfferPopup>("OfferPopup"))
        popup->Show(product);
    // Runs even when no popup could be fetched, so the caller is told of the showing either way.
    callback();
    SkyconfInitializer::LogEvent(SkyconfEventKeys::Offer,
                                 {{"ID", reportedId_}, {"Type", "Emerald"}, ReportedPrice(product)});
}

FurnaceOfferController::FurnaceOfferController()
    : StationOffer(IAPProductId::impr_furnace, "ImpFurnace", RemoteConfigKeys::IMPR_FURNACE_START,
                   RemoteConfigKeys::IMPR_FURNACE_FREQ) {}

bool FurnaceOfferController::IsActive() const {
    // Once the furnace is obtained the offer is inactive, and OfferTriggers then doesn't subscribe
    // to melting for it.
    return !OffersState::Instance()->FurnaceObtained();
}

int FurnaceOfferController::Uses() const {
    return OffersState::Instance()->TotalMelts();
}

EventParameter FurnaceOfferController::ReportedPrice(const PremiumStorePreset& product) const {
    return {"EmPrice", product.EmeraldsCost()};
}

BrewingOfferController::BrewingOfferController()
    : StationOffer(IAPProductId::impr_brewing, "ImpBrewing", RemoteConfigKeys::IMPR_BREWING_START,
                   RemoteConfigKeys::IMPR_BREWING_FREQ) {}

bool BrewingOfferController::IsActive() const {
    return !OffersState::Instance()->BrewingObtained();
}

int BrewingOfferController::Uses() const {
    return OffersState::Instance()->TotalBrews();
}

EventParameter BrewingOfferController::ReportedPrice(const PremiumStorePreset& product) const {
    return {"EmPrice", product.PriceRU};
}
