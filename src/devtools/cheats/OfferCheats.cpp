/*
 * Routes an offer id to the controller that can show it. The scheduler's presets are searched
 * first, and the fixed chain of special ids is tried only when no preset matches.
 */
#include "devtools/cheats/OfferCheats.h"

#include "engine/Popups.h"
#include "field/chests/MysteryChestController.h"
#include "field/chests/RewardedChestController.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/offers/bricks/BlocksOfferController.h"
#include "store/offers/scheduler/GlobalOffersController.h"
#include "store/sales/SaleController.h"

void OfferCheats::Show(const QString& id) {
    GlobalOffersController* scheduler = GlobalOffersController::Instance();
    const std::vector<OfferPreset>& presets = scheduler->GetOffers()->objects;
    // A preset wins over a special id of the same spelling. The list is bound by reference, so the
    // address passed on is that of the scheduler's own entry and not of a copy that ends with this
    // call.
    if (const auto preset = std::ranges::find(presets, id, &OfferPreset::id); preset != presets.end())
        scheduler->ShowOffer(&*preset, true);
    else if (id == "disable_ads")
        SaleController::Instance()->ForceShowAdsPopup();
    else if (id == "building_blocks1")
        scheduler->Offers().blocksOfferController->ShowOffer(1);
    else if (id == "building_blocks2")
        scheduler->Offers().blocksOfferController->ShowOffer(2);
    else if (id == "mystery_chest")
        Popups::Show(MysteryChestController::popupName);
    else if (id == "dragon_chest")
        DragonslayerSaleController::Instance()->ShowSalePopup();
    else if (id == "enigma_chest")
        RewardedChestController::Instance()->ShowPopup();
}
