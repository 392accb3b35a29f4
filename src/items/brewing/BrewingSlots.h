#pragma once

#include "items/stations/PickUpOnlySlot.h"
#include "items/stations/TimedInputSlot.h"

// One of the brewing stand's four inputs.
class BrewingItemSlot : public TimedInputSlot {
    Q_OBJECT
    QML_ELEMENT

protected:
    void NotifyStation() override { OnBrewingPlaced.Raise(); }
    bool ChecksOnPress() const override { return true; }
};

// The stand's result slot. Potions that are let go anywhere but over the chest find their own way there.
class BrewingPickUpOnly : public PickUpOnlySlot {
    Q_OBJECT
    QML_ELEMENT

protected:
    void NotifyStation() override { OnBrewingPlaced.Raise(); }
    void OnReleased() override { NotifyStation(); }
};
