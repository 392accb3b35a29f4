#pragma once

#include "items/chest/InventorySlot.h"

// A slot on the character. What lies in it is worn: putting it on adds to the player's stats, taking it off subtracts
// the same.
class EquipSlot : public InventorySlot {
    Q_OBJECT
    QML_ELEMENT

public:
    // Puts on the item in the slot. With `init` the item is only being restored, and analytics is not told.
    void Equip(bool init);
    // Takes off an item that is or just was in the slot; the slot's content stays as it is.
    void Unequip(Item item, bool init);

    static inline Event<const ItemSO*> OnItemEquip;
    static inline Event<const ItemSO*> OnItemUnequip;

protected:
    Role GetRole() const override { return Role::Equipment; }
    void Receive(InventorySlot& source) override;
    void OnReplaced(const Item& previous) override;
};
