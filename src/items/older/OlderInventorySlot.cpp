/*
 * Fills, selects and drags one slot, with `InventoryManager` as the hand that holds a lifted
 * stack. A press lifts the stack and records the slot in the shared `draggingObject`; the release
 * looks for the slot under the pointer, and the stack lands there, goes back or is withdrawn.
 * `SetItemInSlot` writes item, amount, picture and text together, which keeps them in step.
 */
#include "items/older/OlderInventorySlot.h"

#include "core/settings/PlaySfx.h"
#include "engine/Run.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "items/older/InventoryManager.h"

bool OlderInventorySlot::CheckItemCompatible(const Item& item) const {
    return !item || type == ItemSO::Type::All || type == item.itemSO->type;
}

void OlderInventorySlot::SetItemInSlot(Item item, int amount) {
    // An amount of 0 or less empties the slot just as a missing item does, and an emptied slot
    // loses its selection.
    const bool filled = item && amount > 0;
    currentItem = filled ? item : Item();
    currentItemAmount = filled ? amount : 0;
    Publish(itemImage_, filled ? item.itemSO->itemSprite : Sprite());
    Publish(stackText_, filled ? QString::number(amount) : QString());
    Publish(selected_, selected_ && filled);
}

int OlderInventorySlot::AddItemToSlot(const Item& item, int amount) {
    if (!item || !CheckItemCompatible(item))
        return amount;
    // A different item is replaced, and its amount is left out of the total. With a limit of 64,
    // adding 10 to 60 of the same item stores 64 and returns 6; adding 10 to 20 stores 30 and
    // returns -34.
    const bool stacks = currentItem.itemSO == item.itemSO;
    const int total = amount + (stacks ? currentItemAmount : 0);
    SetItemInSlot(stacks ? currentItem : item, std::min(total, item.itemSO->stackLimit));
    return total - item.itemSO->stackLimit;
}

void OlderInventorySlot::SetSelected(bool selected) {
    if (selected && !currentItem)
        return;
    if (selected) {
        InventoryManager::Instance()->SetSelectedItem(this);
    } else {
        InventoryManager::Instance()->ClearSelectedItem();
    }
    Publish(selected_, selected);
}

void OlderInventorySlot::OnPointerDown() {
    if (!interactable || !currentItem || *draggingObject)
        return;
    draggingObject = this;
    // Selected before the swap, since `SetSelected` turns down a slot without an item.
    SetSelected(true);
    InventoryManager::Instance()->SwapItemWithSlot(this);
}

void OlderInventorySlot::OnPointerUp() {
    if (*draggingObject != this)
        return;
    draggingObject = nullptr;
    GameController::Instance()->Sounds().itemMoveSfx->Play();

    InventoryManager& chest = *InventoryManager::Instance();
    const Stage& stage = Run::Current().GetStage();
    for (OlderInventorySlot* target : Scene::FindAll<OlderInventorySlot>(stage.CurrentScene())) {
        if (target == this || !Scene::Hits(target->Object(), stage.PointerPosition()))
            continue;
        const bool takes = target->interactable && target->CheckItemCompatible(chest.CurrentItem());
        takes ? chest.SwapItemWithSlot(target, this) : chest.SwapItemWithSlot(this);
        // What a stack of the same item had no room for.
        if (chest.CurrentItem())
            chest.SwapItemWithSlot(this);
        target->SetSelected(true);
        return;
    }
    // Reached when no other slot was hit: the stack goes back to its slot before any withdrawal.
    chest.SwapItemWithSlot(this);
    const QQuickItem* withdrawPanel = Scene::Find("WithdrawPanel");
    if (withdrawPanel && Scene::Hits(withdrawPanel, stage.PointerPosition())) {
        chest.WithdrawItem();
        chest.ClearSelected();
    }
}
