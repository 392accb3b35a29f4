#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "items/model/Item.h"

// A place for one stack. By itself it is a slot of the chest; equipment and station slots derive from it. A press lifts
// the stack into the hand, and at the release the slot under the finger decides what it takes.
class InventorySlot : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString type READ TypeName WRITE SetTypeName)
    Q_PROPERTY(bool includeInInventory MEMBER includeInInventory)
    Q_PROPERTY(QString itemImage MEMBER itemImage_ NOTIFY changed)
    Q_PROPERTY(QString stackText MEMBER stackText_ NOTIFY changed)
    Q_PROPERTY(QString helperImage MEMBER helperImage_ NOTIFY changed)
    Q_PROPERTY(QString helperAmountText MEMBER helperAmountText_ NOTIFY changed)
    Q_PROPERTY(bool contractGoal MEMBER contractGoal_ NOTIFY changed)
    Q_PROPERTY(bool enchanted MEMBER enchanted_ NOTIFY changed)

public:
    InventorySlot();
    ~InventorySlot() override;

    // The longest press that counts as a tap, in seconds.
    static constexpr double INFO_POPUP_DELAY = 0.4;

    enum class Role { Chest, Equipment, StationInput, StationResult };

    virtual Role GetRole() const { return Role::Chest; }
    bool IsEmpty() const { return !currentItem; }
    // Its stack is in the hand, and may come back.
    bool IsLifted() const { return *draggingObject == this; }
    bool Holds(const ItemSO* kind) const { return currentItem && currentItem.itemSO == kind; }
    bool CheckItemCompatible(const Item& item) const;
    // Whether the item may lie here at all, whoever puts it here: its type, and a workbench cell's one kind.
    virtual bool Takes(const Item& item) const {
        return CheckItemCompatible(item) && (!allowedItem || !item || item.itemSO == allowedItem);
    }

    // No item, or an amount of 0 or less, empties the slot.
    void SetItemInSlot(Item item, int amount);
    void SetAmount(int amount) { SetItemInSlot(currentItem, amount); }
    void Clear() { SetItemInSlot({}, 0); }
    // Returns the overflow: above 0 what did not fit, otherwise minus the room left.
    int AddItemToSlot(const Item& item, int amount);
    // Offers the stack to the chest and keeps what does not fit. Returns how many went.
    int MoveToChest();
    // Takes one item of another slot's stack. What it held goes back in exchange for a last item, else to the chest;
    // if the chest has no room nothing moves, and the answer is false.
    bool TakeOneFrom(InventorySlot& source);
    // The same, except that what it held always goes to the chest, where it tops up a stack of its kind first.
    bool TakeOneFromAfterEmptying(InventorySlot& source);

    void RefreshContractGoals();
    // The ghost picture of what belongs here; none for no ghost.
    void SetHelperImage(const Sprite& sprite, const QString& amount = {});
    const Sprite& HelperImage() const { return helperImage_; }
    void SetSelected(bool selected);

    // True if the press lifted the stack.
    Q_INVOKABLE bool OnPointerDown(bool shift = false);
    Q_INVOKABLE void OnPointerUp();
    // Ends a drag that began here by taking the hand back.
    void RevertMovement();
    // The same when the finger is taken away, and the station looks at its slots again.
    Q_INVOKABLE void OnPointerCancel();

    // Read these freely; change them through `SetItemInSlot`.
    Item currentItem;
    int currentItemAmount = 0;

    bool includeInInventory = true;
    ItemSO::Type type = ItemSO::Type::All;
    // For a workbench cell: the only kind it takes, if set.
    const ItemSO* allowedItem = nullptr;
    bool interactable = true;
    int index = 0;

    // The slot whose stack is in the hand.
    static inline RunLocal<QPointer<InventorySlot>> draggingObject;

    // Each tells a station that its slots may have changed.
    static inline Event<> OnGridPlaced;
    static inline Event<> OnMeltingGridPlaced;
    static inline Event<> OnEnchantmentPlaced;
    static inline Event<> OnBrewingPlaced;

Q_SIGNALS:
    // A dropped stack has come to rest here.
    void landed();

protected:
    // The drop rule for a stack dragged here from another slot, where it lies again by now.
    virtual void Receive(InventorySlot& source);
    // The finger that lifted this slot's stack was released over `target`, which may be none or this slot.
    virtual void DropOn(InventorySlot* target);
    // A drop took `previous` out of this slot, or put something in its place.
    virtual void OnReplaced(const Item& /*previous*/) {}
    virtual void NotifyStation() {}
    // Whether a press with Shift sends the item to the chest, and any press has the station look at its slots.
    virtual bool ChecksOnPress() const { return false; }

    void OnDisable() override { RevertMovement(); }

private:
    QString TypeName() const;
    void SetTypeName(const QString& name);
    void SetUI();
    InventorySlot* SlotUnderPointer() const;
    // Whether a release on `target` is a quick tap that asks what this slot holds.
    bool AsksToDescribe(const InventorySlot* target) const;
    void ReceiveFromChest(InventorySlot& source);
    void ReceiveSingle(InventorySlot& source);
    void Exchange(InventorySlot& other);
    // Sends the stack to the chest, and takes a piece of its own of `item` if all of it went.
    bool ReplaceWithOne(const Item& item);

    // Every slot there is, so that a release finds the one under the finger without a walk through the scene.
    static inline std::vector<InventorySlot*> all_;

    double startTouchTime_ = 0;
    Sprite itemImage_;
    QString stackText_;
    Sprite helperImage_;
    QString helperAmountText_;
    bool contractGoal_ = false;
    bool enchanted_ = false;
};
