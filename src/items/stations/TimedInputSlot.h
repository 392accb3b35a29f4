#pragma once

#include "items/chest/InventorySlot.h"

// An input of the furnace or the brewing stand: one item of exactly its `type`, locked while a job runs.
class TimedInputSlot : public InventorySlot {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Role GetRole() const override { return Role::StationInput; }

protected:
    void Receive(InventorySlot& source) override {
        const ItemSO* kind = source.currentItem.itemSO;
        if (interactable && kind->type == type && !Holds(kind))
            TakeInPlace(source);
    }
    // Takes one item of the source in place of another kind: the brewing stand gives a last one its own in exchange.
    virtual void TakeInPlace(InventorySlot& source) { TakeOneFrom(source); }
};
