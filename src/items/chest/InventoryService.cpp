/*
 * Moves stacks between the chest's slots and the hand, and carries out what the player does with
 * the selected slot. A dragged stack lives in the hand while its source slot is marked as lifted,
 * so code that empties or counts the chest either reverts the drag first or adds the hand in.
 * Adding and removing end in a static event that tells listeners. Selling, withdrawing, equipping
 * and drinking start from the selected slot, and save at once after the item has moved or gone.
 */
#include "items/chest/InventoryService.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/text/TextUtils.h"
#include "engine/Audio.h"
#include "engine/Run.h"
#include "engine/Saturating.h"
#include "engine/SavedDocument.h"
#include "engine/Stage.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "items/chest/ChestRecords.h"
#include "items/equipment/CharacterManager.h"
#include "quests/tasks/QuestController.h"

namespace {

constexpr auto removeItemSfx = "remove_item";
constexpr auto removeItemErrorSfx = "deny";

// The slot that the hand came from is not free: its stack may return.
bool IsFree(const InventorySlot* slot) {
    return slot->IsEmpty() && !slot->IsLifted();
}

// Saved stacks name their slot by its place in the chest.
const bool kListed = SavedTables::Declare("chest slot", [] {
    QStringList slots;
    // Without a chest the list is empty; a chest of three slots gives "0", "1" and "2".
    const qsizetype count = InventoryService::Instance() ? InventoryService::Instance()->GetSlots().size() : 0;
    for (qsizetype slot = 0; slot < count; ++slot)
        slots.append(QString::number(slot));
    return slots;
});

} // namespace

void InventoryService::Awake() {
    slots_ = Scene::FindAll<InventorySlot>(slotsParent);
}

void InventoryService::Update() {
    if (!currentItem_)
        return;
    handPosition_ = panel_->mapFromScene(Run::Current().GetStage().PointerPosition());
    Q_EMIT handMoved();
}

InventoryService::AddResult InventoryService::AddItemToInventory(const Item& item, int amount) {
    AddResult result{.left = amount};
    // Nothing is placed for an empty item: the full amount comes back as left, the slot stays -1
    // and no event is raised.
    if (!item)
        return result;
    FinishQuestOf(item.itemSO);
    // A stack keeps its own piece, and each empty slot takes a piece of its own.
    const auto fill = [&](auto takes) {
        for (InventorySlot* slot : std::as_const(slots_)) {
            if (result.left > 0 && takes(slot))
                result = {std::max(0, slot->AddItemToSlot(item.Copy(), result.left)), slot->index};
        }
    };
    fill([&](const InventorySlot* slot) { return slot->Holds(item.itemSO); });
    fill(IsFree);
    // Raised even when nothing fitted, then with 0.
    OnItemAdded.Raise(item, amount - result.left);
    return result;
}

InventoryService::AddResult InventoryService::AddStackToInventory(const Item& item, int amount) {
    InventorySlot* free = FreeSlot();
    // The item is tested before its limit is read. With a limit of 64, a stack of 100 moves whole
    // into a free slot; without a free slot it is spread over the stacks that still have room.
    if (!item || amount <= item.itemSO->stackLimit || !free)
        return AddItemToInventory(item, amount);
    FinishQuestOf(item.itemSO);
    free->SetItemInSlot(item.Copy(), amount);
    OnItemAdded.Raise(item, amount);
    return {0, free->index};
}

void InventoryService::FinishQuestOf(const ItemSO* kind) {
    // The item's name is also the key of its quest, so renaming either one breaks the link. A name
    // without a quest is passed over.
    static const QStringList kQuestItems{"Gold Ingot", "Iron Ingot", "Netherite Ingot", "Diamond"};
    if (!kQuestItems.contains(kind->name))
        return;
    QuestController& quests = *QuestController::Instance();
    if (Quest* quest = quests.questsById.value(kind->name))
        quests.UpdateQuestState(quest, QuestState::Finished, false);
}

void InventoryService::RemoveItemFromInventory(const ItemSO* kind, int amount) {
    // A stack in the hand belongs to the chest as much as any other.
    RevertMovement();
    // Slots are emptied in chest order. Asking for 10 from stacks of 4 and 8 takes 4 from the
    // first and 6 from the second, which keeps 2.
    int remaining = amount;
    for (InventorySlot* slot : std::as_const(slots_)) {
        if (remaining <= 0 || !slot->Holds(kind))
            continue;
        const int taken = std::min(remaining, slot->currentItemAmount);
        remaining -= taken;
        Take(*slot, taken);
    }
    OnItemRemoved.Raise(kind, amount);
}

void InventoryService::RemoveItemFromInventory(InventorySlot* slot, int amount) {
    // The kind and the comparison are both taken before Take changes the slot they are read from.
    const ItemSO* kind = slot->currentItem.itemSO;
    const bool tooMany = amount > slot->currentItemAmount;
    Take(*slot, amount);
    if (tooMany)
        OnItemDescriptionHide.Raise();
    OnItemRemoved.Raise(kind, amount);
}

void InventoryService::Take(InventorySlot& slot, int amount) {
    // A slot that runs out gives up its selection before its amount changes.
    if (amount >= slot.currentItemAmount)
        slot.SetSelected(false);
    slot.SetAmount(slot.currentItemAmount - amount);
}

void InventoryService::RemoveAll() {
    RevertMovement();
    for (InventorySlot* slot : std::as_const(slots_))
        slot->Clear();
}

int InventoryService::GetItemAmount(const ItemSO* kind) const {
    // The hand counts only if its source slot belongs to the chest; a stack lifted from a slot
    // elsewhere is left out. Sums stop at the largest int instead of wrapping.
    int amount = 0;
    for (const InventorySlot* slot : slots_) {
        if (slot->Holds(kind))
            amount = SaturatingAdd(amount, slot->currentItemAmount);
        if (slot->IsLifted() && currentItem_.itemSO == kind)
            amount = SaturatingAdd(amount, currentItemAmount_);
    }
    return amount;
}

InventorySlot* InventoryService::FreeSlot() const {
    const auto free = std::ranges::find_if(slots_, IsFree);
    return free == slots_.end() ? nullptr : *free;
}

int InventoryService::FreeSpaceAmount() const {
    return static_cast<int>(std::ranges::count_if(slots_, IsFree));
}

bool InventoryService::HasRoomFor(const ItemSO* kind, int amount) const {
    // With a limit of 64, two free slots and a stack of 60 leave room for 128 + 4 = 132. A stack
    // above its limit adds 0, so it does not eat into the room of the others.
    int room = SaturatingMultiply(FreeSpaceAmount(), kind->stackLimit);
    for (const InventorySlot* slot : slots_) {
        if (slot->Holds(kind))
            room = SaturatingAdd(room, std::max(0, kind->stackLimit - slot->currentItemAmount));
    }
    return room >= amount;
}

void InventoryService::SaveInventory() {
    ChestRecords::Save(*this);
}

void InventoryService::SaveAtOnce() {
    // The slots must be in the progress before the event asks for it to be written.
    SaveInventory();
    UserProgress::Current()->ProgressUpdate.Raise(ProgressUpdatePriority::CRITICAL);
}

void InventoryService::LoadInventory() {
    // Loading puts a record only into an empty slot, so old stacks left here would push the saved
    // ones out of their places.
    RemoveAll();
    ChestRecords::Load(*this);
}

void InventoryService::SwapItemWithSlot(InventorySlot* slot, InventorySlot* slot1) {
    // An item the slot does not take changes nothing, and the hand keeps its stack.
    if (!slot->CheckItemCompatible(currentItem_))
        return;
    // The slot is overwritten next, so its former stack is kept here for the exchange.
    const Item previous = slot->currentItem;
    const int previousAmount = slot->currentItemAmount;
    slot->SetItemInSlot(currentItem_, currentItemAmount_);
    if (slot1) {
        slot1->SetItemInSlot(previous, previousAmount);
        ResetItem();
    } else {
        SetHand(previous, previousAmount);
    }
}

void InventoryService::RevertMovement() {
    // The source slot undoes its own drag, whether or not it belongs to the chest. Without a drag
    // nothing happens, so callers need not check first.
    if (InventorySlot* source = *InventorySlot::draggingObject)
        source->OnPointerCancel();
}

void InventoryService::SetHand(const Item& item, int amount) {
    currentItem_ = item;
    currentItemAmount_ = amount;
    // Brings the hand to the pointer before the picture is published, so the stack does not first
    // appear at the hand's last place.
    Update();
    Publish(currentItemImage_, item ? item.itemSO->itemSprite : Sprite());
    Publish(currentItemStackDisplay_, StackText(amount));
    Publish(currentItemType_, item ? EnumName(item.itemSO->type) : QString());
}

InventorySlot* InventoryService::SelectedSlot() const {
    return selectedSlot_;
}

void InventoryService::SetSelectedItem(InventorySlot* slot) {
    selectedSlot_ = slot;
}

Item InventoryService::SelectedItem() const {
    // The pointer to the slot turns null if the slot is destroyed, which then reads as an empty
    // item, the same as no selection.
    return selectedSlot_ ? selectedSlot_->currentItem : Item();
}

bool InventoryService::IsOpen() const {
    return panel_->isVisible();
}

void InventoryService::AttachTo(QQuickItem* container) {
    for (InventorySlot* slot : std::as_const(slots_))
        slot->RefreshContractGoals();
    // The panel has one parent at a time, so attaching it here takes it out of the popup that had
    // it before.
    panel_->setParentItem(container);
    panel_->setVisible(true);
    Q_EMIT attached();
}

void InventoryService::OnClose() {
    RevertMovement();
    panel_->setVisible(false);
    SaveAtOnce();
    ClearSelected();
}

void InventoryService::ShowInformationPopup(const Item& item, bool equiped) {
    if (UserProgress::Current()->TutorialPassed())
        OnItemDescriptionShow.Raise(item, equiped);
}

void InventoryService::SellItem() {
    // A copy, because the slot may be empty by the time the item is named in the events below. One
    // piece is sold per call: a stack of 5 becomes 4 and pays the price once.
    const Item item = SelectedItem();
    if (!item)
        return;
    UserProgress& progress = *UserProgress::Current();
    progress.AddCoins(item.itemSO->sellPrice);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ChestItemSold, {{item.itemSO->name, "1"}});
    // A worn piece is not part of the chest, so it leaves without OnItemRemoved and is taken off
    // the character instead.
    if (auto* worn = qobject_cast<EquipSlot*>(selectedSlot_)) {
        Take(*worn, 1);
        worn->Unequip(item, false);
    } else {
        RemoveItemFromInventory(selectedSlot_, 1);
    }
    // The coins and the slot have both changed by now, so this save holds both.
    SaveAtOnce();
    OnItemSold.Raise(item.itemSO);
    GameController::Instance()->HideNotificationPopup();
}

void InventoryService::WithdrawItem() {
    const Item item = SelectedItem();
    if (!item || !item.itemSO->IsBlock())
        return;
    GameController& game = *GameController::Instance();
    // Room is checked before anything is spent, so a full field costs the player nothing.
    if (!game.Grid().HasEmptySpace()) {
        Audio::Play(removeItemErrorSfx);
        game.ShowNotificationPopup(Translated("Notifications.NotEnoughSpaceField"));
        return;
    }
    Audio::Play(removeItemSfx);
    game.HideNotificationPopup();
    game.Spawner().SpawnBrickFromInventory(item.itemSO->level);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::ChestItemWithdraw, {{item.itemSO->name, "1"}});
    UseUpSelected();
}

void InventoryService::Equip() {
    const Item item = SelectedItem();
    if (!item.IsEquipment())
        return;
    EquipSlot* slot = CharacterManager::GetItemSlot(item.itemSO->type);
    // Kept because the slot already holds the new piece when Unequip needs the old one.
    const Item worn = slot->currentItem;
    // A piece that is already worn, or one that the slot does not take over, ends the action
    // before any stats or saves are touched.
    if (slot == selectedSlot_ || !slot->TakeOneFrom(*selectedSlot_))
        return;
    slot->Unequip(worn, false);
    slot->Equip(false);
    slot->SetSelected(true);
    SaveAtOnce();
    OnItemsMoved.Raise();
    OnItemEquiped.Raise();
}

void InventoryService::DrinkPotion() {
    // The cast gives null both for no selection and for an item that is not a potion.
    const auto* potion = dynamic_cast<const PotionSO*>(SelectedItem().itemSO);
    if (!potion)
        return;
    const PotionOutcome outcome = potion->Drink();
    // A drink without success leaves the potion in its slot and reports nothing.
    if (!outcome.success)
        return;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::InventoryPotionUse,
                                    {{"potion", potion->name}, {"item", outcome.piece}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::PotionUse, {{"ItemID", outcome.piece}, {"ID", potion->name}});
    UseUpSelected();
}

void InventoryService::UseUpSelected() {
    // The selection says which slot pays, so it may be cleared only after the removal.
    RemoveItemFromInventory(selectedSlot_, 1);
    SaveAtOnce();
    ClearSelected();
    OnItemDescriptionHide.Raise();
}
