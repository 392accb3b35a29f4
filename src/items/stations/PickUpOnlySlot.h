#pragma once

#include "items/chest/InventorySlot.h"

// A station's result slot. It holds either a dimmed preview or something made, which can be dragged to the chest;
// nothing can be dropped into it.
class PickUpOnlySlot : public InventorySlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool preview MEMBER preview_ NOTIFY changed)

public:
    // Something made lies here, or is in the hand on its way out.
    bool HasResult() const;
    void ShowPreview(const ItemSO* kind, int amount);
    void ShowResult(const Item& item, int amount);

    // The result was dragged into the chest.
    Event<const Item&> OnTaken;

protected:
    Role GetRole() const override { return Role::StationResult; }
    void Receive(InventorySlot& /*source*/) override {}
    void DropOn(InventorySlot* target) override;
    void NotifyStation() override { OnGridPlaced.Raise(); }
    // After a release, unless a slot of the chest turned the result down.
    virtual void OnReleased() {}

private:
    bool preview_ = false;
};
