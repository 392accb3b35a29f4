/*
 * Links the field to the inventory service, the equipment slots and the workshops. An added item
 * is stored first, then saved, then reported through `OnChestItemAdd` to the listeners, the
 * progress and the analytics. The two counts at the end read the stacks in the saved progress, not
 * the service's own slots.
 */
#include "field/ChestBridge.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "items/brewing/BrewingManager.h"
#include "items/chest/InventoryService.h"
#include "items/enchanting/EnchantingManager.h"
#include "items/equipment/CharacterManager.h"
#include "items/furnace/FurnaceManager.h"
#include "items/model/ItemsUtils.h"
#include "items/workbench/WorkbenchManager.h"

namespace {

// The workbench is left alone during the first walkthrough, whose steps rely on what lies on it.
ChestWindow* OpenWorkshop() {
    QList<ChestWindow*> workshops{FurnaceManager::Instance(), EnchantingManager::Instance(),
                                  BrewingManager::Instance()};
    if (UserProgress::Current()->TutorialPassed())
        workshops.append(WorkbenchManager::Instance());
    // The first open one in list order is taken; null means that none is open, or only the
    // workbench during the walkthrough.
    const auto open = std::ranges::find_if(workshops, &ChestWindow::IsOpen);
    return open == workshops.end() ? nullptr : *open;
}

} // namespace

void ChestBridge::InitializeInventory() {
    InventoryService::Instance()->LoadInventory();
    // Raised after loading, so that listeners find the chest filled.
    GameController::OnInventorySynced.Raise();
}

void ChestBridge::EquipAll() {
    for (EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots))
        slot->Equip(true);
}

void ChestBridge::RemoveAll() {
    InventoryService::Instance()->RemoveAll();
    for (EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots)) {
        // `Unequip` is given the slot's current item, so it has to run before `Clear`.
        if (!slot->IsEmpty())
            slot->Unequip(slot->currentItem, true);
        slot->Clear();
    }
}

void ChestBridge::Save() {
    InventoryService::Instance()->SaveInventory();
}

void ChestBridge::PauseWorkshop() {
    ChestWindow* workshop = OpenWorkshop();
    // A workbench open together with the character window keeps its items on a pause;
    // `CloseWorkshop` makes no such exception.
    const bool underChest = workshop == WorkbenchManager::Instance() && CharacterManager::Instance()->IsOpen();
    if (workshop && !underChest)
        workshop->OnPause();
}

void ChestBridge::CloseWorkshop() {
    if (ChestWindow* workshop = OpenWorkshop())
        workshop->OnClose();
}

ChestBridge::Added ChestBridge::AddItemToInventory(const Item& item, int amount) {
    const auto [left, slot] = InventoryService::Instance()->AddItemToInventory(item, amount);
    // Of 10 items with 3 left over, 7 are placed, saved and reported. When nothing fits, the chest
    // is neither saved nor reported, and the caller learns it from `left`.
    const int placed = amount - left;
    if (item && placed > 0) {
        Save();
        Log::Info("Added to inventory: {0} ({1})", item.itemSO->name, placed);
        OnChestItemAdd(item, placed);
    }
    return {left, slot};
}

// Only reports: a caller who comes here directly must have stored the item already.
void ChestBridge::OnChestItemAdd(const Item& item, int amount) {
    if (!item)
        return;
    GameController::OnChestItemAdded.Raise(item, amount);
    UserProgress::Current()->OnItemSeen(ItemsUtils::Instance()->GetItemByName(item.itemSO->name), true);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ChestItemAdd, {{item.itemSO->name, amount}});
}

int ChestBridge::GetInventoryItemCount(const QString& itemName) const {
    int count = 0;
    // One item may lie in several stacks, so 64 and 10 of it count as 74.
    for (const UserProgress::InventoryItem& stack : UserProgress::Current()->GetAllInventory())
        count = SaturatingAdd(count, stack.item == itemName ? stack.value : 0);
    return count;
}

// A stack takes one slot whatever its size: 30 slots with 12 saved stacks leave 18.
int ChestBridge::GetEmptyChestSlots() const {
    return InventoryService::Instance()->Size() - static_cast<int>(UserProgress::Current()->GetAllInventory().size());
}
