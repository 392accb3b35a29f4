/*
 * Puts items on and takes them off: each time the player's progress is told, the stats are brought
 * up to date and an event is raised. Both ways go through Wear, the one place where worn_ changes.
 */
#include "items/equipment/EquipSlot.h"

#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "items/equipment/WornStats.h"

void EquipSlot::Equip(bool init) {
    if (IsEmpty())
        return;
    const Item item = currentItem;
    UserProgress::Current()->OnItemEquip(item.itemSO->name, EnumName(item.itemSO->type), item.EnchantId(),
                                         item.PotionId(), item.potionBonusValue);
    Wear(item);
    if (!init)
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::InventoryItemEquip, {{"name", item.itemSO->name}});
    OnItemEquip.Raise(item.itemSO);
}

void EquipSlot::Unequip(Item item, bool init) {
    if (!item)
        return;
    UserProgress::Current()->OnItemUnequip(EnumName(type));
    Wear({});
    OnItemUnequip.Raise(item.itemSO);
    if (!init)
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::InventoryItemRemove, {{"name", item.itemSO->name}});
}

void EquipSlot::Receive(InventorySlot& source) {
    if (source.currentItem.itemSO->type == type)
        TakeOneFrom(source);
}

// Unequip leaves the slot's content alone, so Equip finds the new item there; if the slot is now
// empty, Equip does nothing.
void EquipSlot::OnReplaced(const Item& previous) {
    Unequip(previous, false);
    Equip(false);
}

// The sum has to be taken before worn_ changes, because Follow moves some stats by the difference
// between the two sums.
void EquipSlot::Wear(const Item& item) {
    const WornStats::Totals before = WornStats::Sum();
    worn_ = item;
    WornStats::Follow(before);
}
