/*
 * Moves stacks between the slots and a hand that holds one stack, and withdraws or sells from a
 * selected slot. The hand and the selection are separate: swapping and grabbing work on the first,
 * withdrawing and selling on the second. Changes to the hand go through `SetHand`, which keeps the
 * item, the amount and what is displayed in step. Units that are sold or withdrawn leave through
 * `RemoveItemFromInventory`, and `OnClose` writes the slots to the player's progress.
 */
#include "items/older/InventoryManager.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Run.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"

#include <QCursor>
#include <QQuickWindow>

constexpr QRectF kNarrowChestView(0, 420, 0, 700);

void InventoryManager::Awake() {
    inventoryMain_->setVisible(true);
    slots = Scene::FindAll<OlderInventorySlot>(slotsParent_);
    // Slots dropped here take no part in adding, removing, counting or saving, which all walk this
    // list.
    slots.removeIf([](const OlderInventorySlot* slot) { return !slot->includeInInventory; });
    for (OlderInventorySlot* slot : std::as_const(slots))
        slot->SetSelected(false);
}

void InventoryManager::Update() {
    // One more than the number of columns leaves a cell's width for the gaps: 500 wide with 4
    // columns gives cells of 100. Without a `columns` property the count is 0, and the cell is as
    // wide as the parent.
    Publish(cellSize_, slotsParent_->width() / (slotsParent_->property("columns").toInt() + 1));
    const Stage& stage = Run::Current().GetStage();
    // `exchange` stores the present state and returns the last one, so this is true only in the
    // pass where the pointer goes down, not while it is held.
    const bool pressed = !std::exchange(pointerWasDown_, stage.IsPointerDown()) && stage.IsPointerDown();
    if (pressed && !Scene::Hits(inventoryMain_, stage.PointerPosition()))
        RemoveItem();
    Publish(handPosition_, inventoryMain_->mapFromScene(stage.PointerPosition()));
}

void InventoryManager::OpenInventory() {
    inventoryMain_->setVisible(true);
    Pause(true);
    if (Display::IsNarrow() && chestView_) {
        chestView_->setSize(kNarrowChestView.size());
        chestView_->setPosition(kNarrowChestView.topLeft());
    }
}

void InventoryManager::CloseInventory() {
    RemoveItem();
    Pause(false);
    inventoryMain_->setVisible(false);
}

void InventoryManager::Pause(bool paused) {
    // Without this flag, opening and closing leave both the cursor and the clock alone.
    if (!inventoryPause_)
        return;
    inventoryMain_->window()->setCursor(paused ? Qt::ArrowCursor : Qt::BlankCursor);
    // Resuming sets the scale to 1, whatever it was before the pause.
    Clock::SetTimeScale(paused ? 0 : 1);
}

void InventoryManager::OnClose() {
    SaveInventory();
    Publish(notificationText_, {});
    ClearSelected();
}

InventoryService::AddResult InventoryManager::AddItemToInventory(const Item& item, int amount) {
    InventoryService::AddResult result{.left = amount};
    // The stacks of its kind, then the slots of no kind.
    for (const ItemSO* kind : std::array<const ItemSO*, 2>{item.itemSO, nullptr}) {
        for (OlderInventorySlot* slot : std::as_const(slots)) {
            // What a slot could not take is offered to the next. If 10 are offered and the first
            // returns 4, `left` is 4 and `index` names that slot until another is tried.
            if (result.left > 0 && slot->currentItem.itemSO == kind)
                result = {std::max(0, slot->AddItemToSlot(item, result.left)), slot->index};
        }
    }
    return result;
}

// The item is a copy, so the comparison keeps to the same piece even if the caller passed the
// content of a slot that is rewritten here.
void InventoryManager::RemoveItemFromInventory(Item item, int amount) {
    for (OlderInventorySlot* slot : std::as_const(slots)) {
        if (amount <= 0 || !slot->currentItem.Is(item))
            continue;
        const int held = slot->currentItemAmount;
        if (amount >= held)
            slot->SetSelected(false);
        // Taking 5 from slots of 3 and 4 passes 3 - 5 = -2 to the first and leaves 2 to take. The
        // second gets 4 - 2 = 2, and `amount` falls to -2, which makes the loop skip the rest.
        slot->SetItemInSlot(item, held - amount);
        amount -= held;
    }
}

// Subtracts what each matching slot holds, so a piece spread over several slots counts as a whole.
// An amount of 0 is met even by an empty chest.
bool InventoryManager::CheckItem(const Item& item, int amount) const {
    for (const OlderInventorySlot* slot : slots)
        amount -= slot->currentItem.Is(item) ? slot->currentItemAmount : 0;
    return amount <= 0;
}

void InventoryManager::RemoveAll() {
    for (OlderInventorySlot* slot : std::as_const(slots))
        slot->SetItemInSlot({}, 0);
}

void InventoryManager::SaveInventory() const {
    QList<UserProgress::InventoryItem> stacks;
    for (const OlderInventorySlot* slot : slots) {
        // Slots without an entry are skipped, so each stack carries its slot's index to keep its
        // place.
        if (const Item& item = slot->currentItem)
            stacks.append({item.itemSO->name, slot->index, slot->currentItemAmount, item.EnchantId(), item.PotionId(),
                           item.potionBonusValue});
    }
    UserProgress::Current()->ReplaceInventory(stacks);
}

void InventoryManager::SetHand(Item item, int amount) {
    // An item without an amount, or an amount without an item, empties the hand, so the two are
    // never half set.
    const bool filled = item && amount > 0;
    currentItem_ = filled ? item : Item();
    currentItemAmount_ = filled ? amount : 0;
    Publish(currentItemImage_, filled ? item.itemSO->itemSprite : Sprite());
    Publish(currentItemStackDisplay_, filled ? QString::number(amount) : QString());
}

void InventoryManager::SwapItemWithSlot(OlderInventorySlot* slot, OlderInventorySlot* slot1) {
    // The same piece is merged rather than swapped, and what does not fit stays in the hand.
    if (slot->currentItem.Is(currentItem_))
        return SetHand(currentItem_, slot->AddItemToSlot(currentItem_, currentItemAmount_));
    // Refused before anything is changed, so the slot and the hand both keep what they have.
    if (!slot->CheckItemCompatible(currentItem_))
        return;
    // Copied first, because the next write replaces what the slot holds.
    const Item previous = slot->currentItem;
    const int previousAmount = slot->currentItemAmount;
    slot->SetItemInSlot(currentItem_, currentItemAmount_);
    if (slot1) {
        slot1->SetItemInSlot(previous, previousAmount);
        RemoveItem();
    } else {
        SetHand(previous, previousAmount);
    }
}

void InventoryManager::GrabItemFromSlot(OlderInventorySlot* slot, int amount) {
    const Item item = slot->currentItem;
    if (!item || (currentItem_ && !currentItem_.Is(item)))
        return;
    // The smallest of the request, the stock and the room left in the hand. With a limit of 64, 60
    // in hand and 10 in the slot, a request for 10 takes 4, leaving 6 in the slot.
    const int taken = std::min({amount, slot->currentItemAmount, item.itemSO->stackLimit - currentItemAmount_});
    slot->SetItemInSlot(item, slot->currentItemAmount - taken);
    SetHand(item, currentItemAmount_ + taken);
}

void InventoryManager::SetSelectedItem(OlderInventorySlot* selected) {
    // Must come before the assignment, since it works on the slot selected until now.
    ClearSelected();
    selectedSlot_ = selected;
    // The slot must hold an item: its entry is read without a check.
    const ItemSO& entry = *selected->currentItem.itemSO;
    Publish(withdrawButton_, entry.IsBlock());
    Publish(sellButton_, true);
    Publish(sellItemName_, entry.Title().toUpper());
    Publish(sellItemPrice_, QString::number(entry.sellPrice));
}

// Tells the slot that it is no longer selected but keeps the pointer. `ClearSelectedItem` is what
// forgets the slot and hides the buttons.
void InventoryManager::ClearSelected() {
    if (selectedSlot_)
        selectedSlot_->SetSelected(false);
}

void InventoryManager::ClearSelectedItem() {
    selectedSlot_ = nullptr;
    Publish(withdrawButton_, false);
    Publish(sellButton_, false);
}

void InventoryManager::WithdrawItem() {
    // A copy, since removing the last unit rewrites the slot and deselects it while the item is
    // still in use.
    const Item item = selectedSlot_ ? selectedSlot_->currentItem : Item();
    if (!item || !item.itemSO->IsBlock())
        return;
    GameController& game = *GameController::Instance();
    // Asked before the block is spawned and the unit removed, so a full field costs the player
    // nothing.
    if (!game.Grid().HasEmptySpace()) {
        Audio::Play("deny");
        game.ShowNotificationPopup(Translated("Notifications.NotEnoughSpaceField"));
        return;
    }
    Audio::Play("remove_item");
    game.Spawner().SpawnBrickFromInventory(item.itemSO->level);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ChestItemWithdraw, {{item.itemSO->name, "1"}});
    RemoveItemFromInventory(item, 1);
}

void InventoryManager::SellItem() {
    const Item item = selectedSlot_ ? selectedSlot_->currentItem : Item();
    if (!item)
        return;
    UserProgress::Current()->AddCoins(item.itemSO->sellPrice);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ChestItemSold, {{item.itemSO->name, "1"}});
    // Slots are searched in list order. When a piece is spread over several, the unit leaves the
    // first of them, which need not be the selected one.
    RemoveItemFromInventory(item, 1);
    Publish(sellConfirmationCanvas_, false);
}
