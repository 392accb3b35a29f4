#pragma once

#include "items/stations/PickUpOnlySlot.h"
#include "items/stations/TimedInputSlot.h"

// The furnace's slot for the ore, and the one for the fuel.
class MeltSlot : public TimedInputSlot {
    Q_OBJECT
    QML_ELEMENT

protected:
    void NotifyStation() override { OnMeltingGridPlaced.Raise(); }
    // An ore or a fuel that gives way goes back to its stack in the chest, even for the last one of another.
    void TakeInPlace(InventorySlot& source) override { TakeOneFromAfterEmptying(source); }
};

// The furnace's result slot. An output that is let go anywhere but over the chest finds its own way there.
class MeltPickUpOnlySlot : public PickUpOnlySlot {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<> OnPickedUp;

protected:
    void NotifyStation() override { OnMeltingGridPlaced.Raise(); }
    void OnReleased() override { OnPickedUp.Raise(); }
};
