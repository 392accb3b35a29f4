#pragma once

#include <QString>

struct Item;

// The field's side of the chest: fills it from the saved progress, and reports whatever reaches it.
class ChestBridge {
public:
    struct Added {
        int left = 0;
        int slot = 0;
    };

    // Rebuilds the chest, the equipment slots and the workshops' result slots.
    void InitializeInventory();
    // Applies the stats of everything worn.
    void EquipAll();
    // Empties the chest and takes off everything worn.
    void RemoveAll();
    void Save();

    // The open workshop, if there is one, hands back what lies on it.
    void PauseWorkshop();
    void CloseWorkshop();

    // Stores, saves and reports as much as fits.
    Added AddItemToInventory(const Item& item, int amount);
    void OnChestItemAdd(const Item& item, int amount);

    // These count the saved stacks.
    int GetInventoryItemCount(const QString& itemName) const;
    int GetEmptyChestSlots() const;
};
