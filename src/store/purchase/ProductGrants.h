#pragma once

#include "store/catalogue/PremiumStorePreset.h"

// What each product gives the player, and what buying it does to the sales.
namespace ProductGrants {

void GrantPaidInEmeralds(const PremiumStorePreset& preset);
void GrantRequested(const PremiumStorePreset& preset);

// Units that do not fit are lost, so whoever sells asks for room first.
void AddToChest(ItemSO* item, int count);

} // namespace ProductGrants
