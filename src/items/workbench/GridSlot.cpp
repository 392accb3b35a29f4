/*
 * Takes one item into an interactable cell, but not the last of a kind already held.
 */
#include "items/workbench/GridSlot.h"

void GridSlot::Receive(InventorySlot& source) {
    const ItemSO* kind = source.currentItem.itemSO;
    if (!interactable || (allowedItem && allowedItem != kind))
        return;
    if (!Holds(kind) || source.currentItemAmount > 1)
        TakeOneFrom(source);
}
