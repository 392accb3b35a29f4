/*
 * Hands over what a product contains and updates sales and purchase records to match. One entry
 * point serves products paid for in emeralds, the other those requested from the store; both share
 * the helpers that fill the chest, end a running sale and record the purchase. Neither takes
 * payment.
 */
#include "store/purchase/ProductGrants.h"

#include "core/progress/UserProgress.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/energy/EnergyController.h"
#include "field/mine/MineController.h"
#include "items/model/Item.h"
#include "items/model/ItemsUtils.h"
#include "store/catalogue/IAPProductId.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/offers/OffersState.h"
#include "store/sales/SaleController.h"
#include "village/VillageProgress.h"

namespace {

void RecordPurchase(const QString& id, bool consumable = false) {
    UserProgress::Current()->OnItemPurchased(id, consumable);
}

void AddItems(const PremiumStorePreset& preset) {
    for (const PremiumStorePresetItem& entry : preset.Items)
        ProductGrants::AddToChest(entry.Item, entry.Count);
}

void UnlockWorkshop(const QString& id, const QString& button) {
    RecordPurchase(id);
    // As an item, so that the task of making the station is finished too: it can no longer be crafted.
    UserProgress::Current()->OnButtonUnlock(ItemsUtils::Instance()->GetItemByName(button));
}

// While a super sale runs, RunNextSale returns at once, so the sale is only marked as expired and
// the paused one stays in place.
void EndSale(const QString& id) {
    UserProgress::Current()->OnSaleExpired(id);
    SaleController::Instance()->RunNextSale();
}

// An ordinary sale is paused during a super sale and does not count as running.
bool IsRunningSale(const QString& id) {
    const SaleController& sales = *SaleController::Instance();
    return !sales.IsSuperSaleActive() && sales.CurrentSale()->Id == id;
}

// Ends the sale or super sale of this product. False if it is not on sale.
bool EndSaleOf(const QString& id) {
    SaleController* sales = SaleController::Instance();
    if (IsRunningSale(id)) {
        EndSale(id);
    } else if (sales->IsSuperSaleActive() && sales->CurrentSuperSale()->Id == id) {
        sales->StopSuperSale();
    } else {
        return false;
    }
    return true;
}

} // namespace

// A product with an effect of its own gets that instead of chest items; ids not named here fall
// through to AddItems. The sale ends only after the grant, and a product that is not on sale
// leaves the sales alone.
void ProductGrants::GrantPaidInEmeralds(const PremiumStorePreset& preset) {
    const QString& id = preset.id;
    if (id == IAPProductId::tnt) {
        MineController::Instance()->AddTNT(preset.ItemCount());
    } else if (id == IAPProductId::energy_refill) {
        EnergyController::Instance()->RefillEnergy();
    } else if (id == IAPProductId::archery_chest) {
        OffersState::Instance()->SetArcheryOfferBought(true);
    } else if (id == IAPProductId::building_blocks) {
        VillageProgress::Instance()->AddBuildingBlocks(preset.ItemCount());
    } else if (id == IAPProductId::impr_furnace) {
        UnlockWorkshop(id, "OvenButton");
        OffersState::Instance()->SetFurnaceObtained(true);
    } else if (id == IAPProductId::impr_brewing) {
        UnlockWorkshop(id, "BrewingStandButton");
        OffersState::Instance()->SetBrewingObtained(true);
    } else {
        AddItems(preset);
    }
    if (preset.off_ads)
        RecordPurchase(IAPProductId::off_ads);
    EndSaleOf(id);
    RecordPurchase(id);
}

// Buying the remove-ads product ends its sale directly. Any other product first ends its own sale,
// and only if it had none is a running remove-ads sale ended.
void ProductGrants::GrantRequested(const PremiumStorePreset& preset) {
    const QString& id = preset.id;
    // Any request switches interstitials off, which leaves the remove-ads sale nothing to sell.
    if (id == IAPProductId::off_ads_90 || (!EndSaleOf(id) && IsRunningSale(IAPProductId::off_ads_90)))
        EndSale(IAPProductId::off_ads_90);
    if (id == DragonslayerSaleController::SaleId) {
        UserProgress::Current()->OnSaleExpired(id);
        DragonslayerSaleController::Instance()->GrabChest();
    }
    if (preset.off_ads)
        RecordPurchase(IAPProductId::off_ads);

    if (id == IAPProductId::energy_main_subscription || id == IAPProductId::energy_alt_subscription)
        EnergyController::Instance()->GrantSubscription();
    // TNT stops here, with no chest items and no purchase record of its own.
    if (id == IAPProductId::tnt)
        return;
    // Packs are recorded as consumable and add to the balance; other products are recorded without
    // that flag and fill the chest.
    if (preset.IsEmeraldPack()) {
        VillageProgress::Instance()->AddEmeralds(preset.emeralds);
        RecordPurchase(id, true);
    } else {
        RecordPurchase(id);
        AddItems(preset);
    }
}

void ProductGrants::AddToChest(ItemSO* item, int count) {
    GameController::Instance()->Chest().AddItemToInventory(Item(item), count);
}
