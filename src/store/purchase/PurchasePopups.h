#pragma once

#include "store/catalogue/PremiumStorePreset.h"

// Opens the small popups that a purchase passes through.
namespace PurchasePopups {

void ShowConfirmationPopup(const PremiumStorePreset& preset, float discount);
void ShowAdditionalEmeraldsPopup(const PremiumStorePreset& pack, std::function<void()> buyAdditionalEmeralds);
void ShowPurchasedPopup(const PremiumStorePreset& preset, std::function<void()> acceptPremiumPurchase = {});
void ShowInfoPopup(const PremiumStorePreset& preset);
void ShowIslandPopup(const PremiumStorePreset& island);

} // namespace PurchasePopups
