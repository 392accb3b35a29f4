#pragma once

#include "items/chest/InventorySlot.h"

// The enchanting table's one slot. It takes equipment other than artefacts; a tap sends the item back to the chest.
class EnchantingItemSlot : public InventorySlot {
    Q_OBJECT
    QML_ELEMENT

public:
    void ReturnToChest();
    bool Takes(const Item& item) const override { return !item || item.IsEnchantable(); }

protected:
    Role GetRole() const override { return Role::StationInput; }
    void Receive(InventorySlot& source) override;
    void DropOn(InventorySlot* target) override;
    void NotifyStation() override { OnEnchantmentPlaced.Raise(); }
};
