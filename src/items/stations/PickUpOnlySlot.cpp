#include "items/stations/PickUpOnlySlot.h"

#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"

bool PickUpOnlySlot::HasResult() const {
    return !preview_ && (!IsEmpty() || IsLifted());
}

void PickUpOnlySlot::ShowPreview(const ItemSO* kind, int amount) {
    // Dimmed before it appears, or the screen would cheer it as something made.
    Publish(preview_, true);
    SetItemInSlot(Item(kind), amount);
    interactable = IsEmpty();
    Publish(preview_, !IsEmpty());
}

void PickUpOnlySlot::ShowResult(const Item& item, int amount) {
    SetItemInSlot(item, amount);
    interactable = true;
    Publish(preview_, false);
}

void PickUpOnlySlot::DropOn(InventorySlot* target) {
    if (target && target->GetRole() == Role::Chest) {
        const Item item = currentItem;
        const int amount = currentItemAmount;
        const bool fits =
            target->Holds(item.itemSO) && SaturatingAdd(target->currentItemAmount, amount) <= item.itemSO->stackLimit;
        if (!fits && !target->IsEmpty())
            return;
        Clear();
        // An empty slot takes the whole result, even one that a save holds above its limit.
        if (target->IsEmpty()) {
            target->SetItemInSlot(item, amount);
        } else {
            target->AddItemToSlot(item, amount);
        }
        Q_EMIT target->landed();
        InventoryService::FinishQuestOf(item.itemSO);
        GameController::Instance()->Chest().OnChestItemAdd(item, amount);
        OnTaken.Raise(item);
    }
    OnReleased();
}
