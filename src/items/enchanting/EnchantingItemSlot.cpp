/*
 * Takes one enchantable item from another slot, and sends its stack to the chest when released
 * over itself.
 */
#include "items/enchanting/EnchantingItemSlot.h"

#include "field/ChestBridge.h"
#include "field/GameController.h"

void EnchantingItemSlot::ReturnToChest() {
    // Copied first, because MoveToChest empties the slot.
    const Item item = currentItem;
    if (const int moved = MoveToChest(); moved > 0)
        GameController::Instance()->Chest().OnChestItemAdd(item, moved);
}

void EnchantingItemSlot::Receive(InventorySlot& source) {
    if (source.currentItem.IsEnchantable())
        TakeOneFrom(source);
}

void EnchantingItemSlot::DropOn(InventorySlot* target) {
    if (target == this)
        ReturnToChest();
    InventorySlot::DropOn(target);
}
