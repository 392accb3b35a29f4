#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "items/model/Item.h"

class InventorySlot;

// The chest: its slots, the hand that drags a stack between them, and what the player does with a selected item. One
// panel shows it, and moves into whichever popup needs it.
class InventoryService : public Behaviour, public Single<InventoryService> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel_)
    Q_PROPERTY(QQuickItem* slotsParent MEMBER slotsParent)
    Q_PROPERTY(QString currentItemImage MEMBER currentItemImage_ NOTIFY changed)
    Q_PROPERTY(QString currentItemStackDisplay MEMBER currentItemStackDisplay_ NOTIFY changed)
    Q_PROPERTY(QString currentItemType MEMBER currentItemType_ NOTIFY changed)
    Q_PROPERTY(QPointF handPosition MEMBER handPosition_ NOTIFY handMoved)

public:
    struct AddResult {
        // How many did not fit.
        int left = 0;
        // The index of the last slot used; -1 for none.
        int slot = -1;
    };

    // Tops up the stacks of the kind, then fills empty slots. What fits stays, even if the rest does not.
    AddResult AddItemToInventory(const Item& item, int amount);
    // The same for a whole stack from a slot. One above its limit, which only a save can hold, moves whole into a free
    // slot, as a drag would move it, rather than fill the chest.
    AddResult AddStackToInventory(const Item& item, int amount);
    void RemoveItemFromInventory(const ItemSO* kind, int amount);
    void RemoveItemFromInventory(InventorySlot* slot, int amount);
    void RemoveAll();

    int Size() const { return static_cast<int>(slots_.size()); }
    const QList<InventorySlot*>& GetSlots() const { return slots_; }
    int GetItemAmount(const ItemSO* kind) const;
    int GetItemCount(const ItemSO* kind) const { return GetItemAmount(kind); }
    bool CheckItem(const ItemSO* kind, int amount) const { return GetItemAmount(kind) >= amount; }
    int FreeSpaceAmount() const;
    // The first empty slot, or none.
    InventorySlot* FreeSlot() const;
    bool HasFreeSpace(int emptySlots = 1) const { return FreeSpaceAmount() >= emptySlots; }
    // Whether adding that many would leave none over. Ask before taking payment.
    bool HasRoomFor(const ItemSO* kind, int amount) const;

    // Writes the chest into the progress, with whatever is in the hand or lies on a station.
    void SaveInventory();
    // The same, and has the progress written now: for changes whose other half (a block, a job, spent levels) is
    // already on the disk.
    void SaveAtOnce();
    // Refills the chest, the equipment slots and the stations from the progress. It puts nothing on.
    void LoadInventory();

    const Item& CurrentItem() const { return currentItem_; }
    int CurrentItemAmount() const { return currentItemAmount_; }
    // The slot takes the hand; what it held goes to `slot1` if given, else into the hand.
    void SwapItemWithSlot(InventorySlot* slot, InventorySlot* slot1 = nullptr);
    void ResetItem() { SetHand({}, 0); }
    // Puts a stack that is being dragged back where it came from.
    void RevertMovement();

    InventorySlot* SelectedSlot() const;
    void SetSelectedItem(InventorySlot* slot);
    void ClearSelected() { SetSelectedItem(nullptr); }

    bool IsOpen() const;
    void AttachTo(QQuickItem* container);
    void OnClose();

    // Asks for the item's description, once the first walkthrough is over.
    void ShowInformationPopup(const Item& item, bool equiped);
    // These act on the selected slot.
    Q_INVOKABLE void SellItem();
    Q_INVOKABLE void WithdrawItem();
    Q_INVOKABLE void Equip();
    Q_INVOKABLE void DrinkPotion();

    // Finishes the task named after an ingot or a diamond when one comes to the chest.
    static void FinishQuestOf(const ItemSO* kind);

    // With the number placed, and with the number asked for.
    static inline Event<const Item&, int> OnItemAdded;
    static inline Event<const ItemSO*, int> OnItemRemoved;
    // A drag or an equip may have changed what the chest holds.
    static inline Event<> OnItemsMoved;
    static inline Event<const ItemSO*> OnItemSold;
    static inline Event<> OnItemEquiped;
    static inline Event<const Item&, bool> OnItemDescriptionShow;
    static inline Event<> OnItemDescriptionHide;

    QQuickItem* slotsParent = nullptr;

Q_SIGNALS:
    void attached();
    void handMoved();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetHand(const Item& item, int amount);
    Item SelectedItem() const;
    static void Take(InventorySlot& slot, int amount);
    void UseUpSelected();

    QQuickItem* panel_ = nullptr;
    QList<InventorySlot*> slots_;
    QPointer<InventorySlot> selectedSlot_;
    Item currentItem_;
    int currentItemAmount_ = 0;
    Sprite currentItemImage_;
    QString currentItemStackDisplay_;
    QString currentItemType_;
    QPointF handPosition_;
};
