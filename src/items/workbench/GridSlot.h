#pragma once

#include "items/chest/InventorySlot.h"

// One of the workbench's nine cells, `index` 0 to 8 row by row. It holds a single item of any type.
class GridSlot : public InventorySlot {
    Q_OBJECT
    QML_ELEMENT

protected:
    Role GetRole() const override { return Role::StationInput; }
    void Receive(InventorySlot& source) override;
    void NotifyStation() override { OnGridPlaced.Raise(); }
    bool ChecksOnPress() const override { return true; }
};
