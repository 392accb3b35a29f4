/*
 * Finds each purchase popup by name and hands it the product to show, along with a discount or
 * callback where it needs one. Callers thus depend on no popup class. A popup that cannot be found
 * is skipped silently, and the callback meant for it is dropped.
 */
#include "store/purchase/PurchasePopups.h"

#include "store/purchase/AddionalEmeraldsController.h"
#include "store/purchase/IslandPurchasedController.h"
#include "store/purchase/PremiumConfirmationController.h"
#include "store/purchase/PremiumInfoController.h"
#include "store/purchase/PremiumPurchasedController.h"

namespace {

// Each name must match a popup that holds the controller type fetched with it, or Fetch gives
// null.
const QString premiumConfirmationPopup = QStringLiteral("PremiumConfirmationPopup");
const QString addEmeraldsPopup = QStringLiteral("PremiumAdditionalEmeraldsPopup");
const QString premiumPurchasedPopup = QStringLiteral("PremiumPurchasedPopup");
const QString premiumInfoPopup = QStringLiteral("PremiumInfoPopup");
const QString islandCompletedPopup = QStringLiteral("IslandPurchasedPopup");

} // namespace

void PurchasePopups::ShowConfirmationPopup(const PremiumStorePreset& preset, float discount) {
    if (auto* popup = ProductPopup::Fetch<PremiumConfirmationController>(premiumConfirmationPopup))
        popup->Show(preset, discount);
}

// The callback is moved into the popup, as it has to outlast this call.
void PurchasePopups::ShowAdditionalEmeraldsPopup(const PremiumStorePreset& pack,
                                                 std::function<void()> buyAdditionalEmeralds) {
    if (auto* popup = ProductPopup::Fetch<AddionalEmeraldsController>(addEmeraldsPopup))
        popup->Show(pack, std::move(buyAdditionalEmeralds));
}

// Without an action, the popup's button only hides it.
void PurchasePopups::ShowPurchasedPopup(const PremiumStorePreset& preset, std::function<void()> acceptPremiumPurchase) {
    if (auto* popup = ProductPopup::Fetch<PremiumPurchasedController>(premiumPurchasedPopup))
        popup->Show(preset, std::move(acceptPremiumPurchase));
}

void PurchasePopups::ShowInfoPopup(const PremiumStorePreset& preset) {
    if (auto* popup = ProductPopup::Fetch<PremiumInfoController>(premiumInfoPopup))
        popup->Show(preset);
}

void PurchasePopups::ShowIslandPopup(const PremiumStorePreset& island) {
    if (auto* popup = ProductPopup::Fetch<IslandPurchasedController>(islandCompletedPopup))
        popup->Show(island);
}
