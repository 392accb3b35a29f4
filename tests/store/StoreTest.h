/*
 * Gives the store tests a player who has not started yet, with short ways to read and set
 * emeralds, bricks and chest space. Its `Press` and the helpers built on it wait for popups to
 * come and settle, so a purchase can be written as a plain list of taps.
 */
#pragma once

#include "core/progress/UserProgress.h"
#include "engine/Popups.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/front/PremiumStoreInitializer.h"
#include "support/Analytics.h"
#include "support/PlayingTest.h"
#include "village/VillageProgress.h"

// A player who goes shopping. Each test calls `Play` itself, after setting any remote configuration.
class StoreTest : public PlayingTest {
protected:
    // Replaces the inherited set-up, which would launch the game before a test could write its
    // configuration.
    void SetUp() override {}

    void PlayWith(const QString& remoteConfig) {
        SetRemoteConfig(remoteConfig);
        Play();
    }

    static PremiumStoreInitializer& Store() { return *PremiumStoreInitializer::Instance(); }
    static const PremiumStorePreset& Product(const QString& id) {
        return *PremiumShopUtils::Instance()->GetPresetById(id);
    }

    static int Emeralds() { return VillageProgress::Instance()->Emeralds(); }
    static void SetEmeralds(int amount) { VillageProgress::Instance()->SetEmeralds(amount); }
    static int Bricks() { return VillageProgress::Instance()->BuildingBlocks(); }
    static int InChest(const QString& name) { return Game().Chest().GetInventoryItemCount(name); }
    static int FreeSlots() { return Game().Chest().GetEmptyChestSlots(); }
    void LeaveFreeSlots(int count) {
        // Fills all but `count` slots, one pickaxe to a slot: with 20 free and a count of 5, it
        // adds 15. The count must not exceed the slots that are free.
        Game().Chest().AddItemToInventory(Item(Assets::Load<ItemSO>("Items/wooden_pickaxe")), FreeSlots() - count);
        DismissNewItems();
    }

    void DismissNewItems() {
        // Several previews may follow one another, so it goes on until none is in sight. The waits
        // let each one open and close.
        while (player.Sees("NewItemPreview")) {
            player.Wait(1);
            player.Tap("NewItemPreview/DismissButton");
            player.Wait(1);
        }
    }

    // Taps a control once it has come to rest, and lets whatever it opens or closes settle.
    void Press(const QString& control) {
        player.Until(control);
        // A control may be found while its popup is still moving, and a tap then could miss it.
        player.Wait(kSettlingSeconds);
        PlayingTest::Press(control);
    }

    void Confirm() { Press("PremiumConfirmationPopup/BuyButton"); }
    void TakeGoods() {
        // Previews of new items are cleared away first, before the button beneath is pressed.
        DismissNewItems();
        Press("PremiumPurchasedPopup/GetButton");
    }
};
