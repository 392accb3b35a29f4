/*
 * Listens to the equip and unequip events shared by the slots and keeps one picture for each item
 * type, empty once the piece is off.
 */
#include "items/equipment/EquipViewController.h"

#include "items/equipment/EquipSlot.h"

void EquipViewController::Awake() {
    EquipSlot::OnItemEquip.Add(this, [this](const ItemSO* item) { Show(item, item->equipSprite); });
    EquipSlot::OnItemUnequip.Add(this, [this](const ItemSO* item) { Show(item, {}); });
}

void EquipViewController::Show(const ItemSO* item, const QString& sprite) {
    worn_[EnumName(item->type)] = sprite;
    Q_EMIT changed();
}
