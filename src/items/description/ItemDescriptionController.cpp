/*
 * Turns an item into the texts, flags and lists that a popup displays, and keeps its count and
 * equipped state current afterwards. Showing an item fills the fields first, then signals and
 * opens the popup, so that QML reads one consistent item. The count is not part of the item passed
 * in: it comes from the slot selected in InventoryService, which is why InventorySlot::DropOn
 * selects its slot before it asks for the description.
 */
#include "items/description/ItemDescriptionController.h"

#include "engine/Format.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"
#include "items/description/ItemFacts.h"

void ItemDescriptionController::Awake() {
    InventoryService::OnItemDescriptionShow.Add(this, &ItemDescriptionController::ShowItemDescription);
    InventoryService::OnItemDescriptionHide.Add(this, &ItemDescriptionController::HideItemDescription);
    InventoryService::OnItemEquiped.Add(this, &ItemDescriptionController::OnItemEquiped);
    InventoryService::OnItemSold.Add(this, &ItemDescriptionController::OnItemSold);
}

void ItemDescriptionController::ShowItemDescription(const Item& item, bool equiped) {
    currentItem_ = item;
    const ItemSO& entry = *item.itemSO;
    icon_ = entry.itemSprite;
    name_ = entry.Title().toUpper();
    nameColor_ = QColor(entry.textColor);
    potion_ = entry.type == ItemSO::Type::Potion;
    canWithdraw_ = entry.IsBlock();
    canEquip_ = entry.IsEquipment();
    canSell_ = !potion_ && !entry.saleBlocked;
    equiped_ = equiped;
    effectDescription_ = potion_ ? ItemFacts::Effect(entry) : QString();
    // Unlike the counters, a price is told in full: the player weighs it against what the item is worth.
    sellItemPrice_ = ToText(entry.sellPrice);
    sellStat_ = ItemFacts::Captioned("ItemsPopup.Cost", sellItemPrice_);
    stats_ = potion_ ? QVariantList() : ItemFacts::Stats(entry);
    infoBlocks_ = ItemFacts::InfoBlocks(item);
    craftBlocks_ = ItemFacts::CraftBlocks(entry);
    contentHeight_ = ItemFacts::ContentHeight(infoBlocks_, craftBlocks_);
    ShowAmount();
    Q_EMIT changed();
    Q_EMIT blocksChanged();
    popup_->Show();
}

void ItemDescriptionController::HideItemDescription() {
    sellPanel_->Hide();
    popup_->Hide();
}

void ItemDescriptionController::OnItemEquiped() {
    Publish(equiped_, true);
    ShowAmount();
}

void ItemDescriptionController::OnItemSold(const ItemSO* item) {
    // The order matters: ShowAmount also refreshes the count, and runs only when the open popup
    // describes the kind that was sold. Selling 3 of 5 leaves the popup open with 2; selling the
    // last one closes it.
    if (popup_->isVisible() && item == currentItem_.itemSO && !ShowAmount())
        HideItemDescription();
}

bool ItemDescriptionController::ShowAmount() {
    const InventorySlot* slot = InventoryService::Instance()->SelectedSlot();
    // The old text stays in amount_ here, so a caller that cares has to look at the answer.
    if (!slot || slot->IsEmpty())
        return false;
    Publish(amount_, ToText(slot->currentItemAmount));
    return true;
}
