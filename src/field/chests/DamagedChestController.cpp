/*
 * Swaps a lent pickaxe and sword into the equipment slots and later takes them out again, wherever
 * the player has put them by then. Grabbing removes the chest's block, hides the popup and then
 * equips the tools. Placement goes by flags: a high enough level sets _needToSpawn, a count of
 * later calls turns that into _readyToSpawn, and SpawnChest clears it and saves that a chest was
 * seen.
 */
#include "field/chests/DamagedChestController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "engine/Popup.h"
#include "engine/Popups.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickType.h"
#include "field/chests/EventsState.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "store/dragonslayer/DragonslayerSaleController.h"

namespace {

// What was worn goes into the chest; with no room for it, nothing is lent.
void Lend(const ItemSO* tool) {
    EquipSlot& slot = *CharacterManager::GetItemSlot(tool->type);
    if (const Item worn = slot.currentItem) {
        // Checked before the slot is touched, so a full inventory leaves the worn item where it
        // is.
        if (!InventoryService::Instance()->HasFreeSpace())
            return;
        slot.Unequip(worn, false);
        slot.Clear();
        // The worn item was copied out of the slot above, so it is still at hand after the slot
        // has been cleared.
        GameController::Instance()->Chest().AddItemToInventory(worn, 1);
    }
    slot.SetItemInSlot(Item(tool), 1);
    slot.Equip(false);
}

void TakeBack(const ItemSO* tool) {
    EquipSlot& slot = *CharacterManager::GetItemSlot(tool->type);
    // A lent tool that the player has taken off is removed from the inventory instead, and
    // whatever the slot holds now stays on.
    if (!slot.Holds(tool))
        return InventoryService::Instance()->RemoveItemFromInventory(tool, 1);
    slot.Unequip(slot.currentItem, false);
    slot.Clear();
}

} // namespace

void DamagedChestController::ShowPopup() {
    _popup = Popups::Show(popupName);
}

void DamagedChestController::GrabChest() {
    DestroyChest();
    if (_popup)
        _popup->Hide();
    EquipItems();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::DamagedWeaponChestGrab);
}

void DamagedChestController::DestroyChest() {
    FieldGrid& grid = GameController::Instance()->Grid();
    if (BrickController* chest = grid.FirstOfType(BrickType::DamagedWeapon))
        grid.DestroyBrick(chest);
}

void DamagedChestController::EquipItems() {
    // The two tools are decided one by one. If the pickaxe's swap uses up the last free space, a
    // worn sword stays on and no sword is lent.
    Lend(Assets::Load<ItemSO>(_pickaxe));
    Lend(Assets::Load<ItemSO>(_sword));
}

void DamagedChestController::DestroyItems() {
    TakeBack(Assets::Load<ItemSO>(_pickaxe));
    TakeBack(Assets::Load<ItemSO>(_sword));
    InventoryService::Instance()->SaveInventory();
}

bool DamagedChestController::IsRestricted() {
    const UserProgress& progress = *UserProgress::Current();
    return progress.IsSaleExpired(DragonslayerSaleController::SaleId) ||
           progress.ActiveSale() == DragonslayerSaleController::SaleId ||
           EventsState::Instance()->DamagedNetheriteSeen();
}

void DamagedChestController::CheckSpawnTrigger(bool value, int level) {
    if (!value)
        return;
    // A restricted chest skips the level test and goes straight to the unsubscribing below.
    // Otherwise level 5 returns and keeps listening, while level 6 sets the flag and then stops
    // listening.
    if (!IsRestricted()) {
        if (level < SPAWN_LEVEL || _needToSpawn)
            return;
        _needToSpawn = true;
    }
    MergeController::UnlockedNewLevel.Remove(this);
}

void DamagedChestController::CheckSpawnCounter() {
    if (!_needToSpawn)
        return;
    if (!IsRestricted()) {
        // The first two calls return on the counter alone. From the third on, the grid decides:
        // with no empty space the handler stays subscribed and tries again on the next call.
        if (++_spawnCounter < SPAWN_COUNTER || !GameController::Instance()->Grid().HasEmptySpace())
            return;
        _readyToSpawn = true;
        _needToSpawn = false;
    }
    GameController::OnBrickSpawn.Remove(this);
}

void DamagedChestController::SpawnChest() {
    _readyToSpawn = false;
    SetEnabled(false);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::DamagedWeaponChestSpawn);
    EventsState::Instance()->SetDamagedNetheriteSeen(true);
}
