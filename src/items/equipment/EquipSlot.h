#pragma once

#include "items/chest/InventorySlot.h"

// A slot on the character. What lies in it is worn once it is put on, and the player's stats are the sum over what the
// slots wear.
class EquipSlot : public InventorySlot {
    Q_OBJECT
    QML_ELEMENT

public:
    // Puts on the item in the slot. With `init` the item is only being restored, and analytics is not told.
    void Equip(bool init);
    // Takes off an item that is or just was in the slot; the slot's content stays as it is.
    void Unequip(Item item, bool init);
    // What the slot has put on, which the stats count; nothing once it is taken off.
    const Item& Worn() const { return worn_; }

    static inline Event<const ItemSO*> OnItemEquip;
    static inline Event<const ItemSO*> OnItemUnequip;

protected:
    Role GetRole() const override { return Role::Equipment; }
    void Receive(InventorySlot& source) override;
    void OnReplaced(const Item& previous) override;

private:
    void Wear(const Item& item);

    Item worn_;
};
