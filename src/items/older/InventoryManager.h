/*
 * Declares a chest with two independent states: a stack in the hand, and a selected slot that the
 * withdraw and sell buttons act on. The properties that notify mirror these states for QML and
 * share the signal `changed`. The three objects given from QML start out null, and the main panel
 * and the slots' parent must be set before `Awake`, which uses both without a check.
 */
#pragma once

#include "engine/Single.h"
#include "items/chest/InventoryService.h"
#include "items/older/OlderInventorySlot.h"

// The older chest, which no screen uses. It stops the game while it is open, and sizes its cells to its grid.
class InventoryManager : public Behaviour, public Single<InventoryManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inventoryMain MEMBER inventoryMain_)
    Q_PROPERTY(QQuickItem* slotsParent MEMBER slotsParent_)
    Q_PROPERTY(QQuickItem* chestView MEMBER chestView_)
    Q_PROPERTY(bool inventoryPause MEMBER inventoryPause_)
    Q_PROPERTY(double cellSize MEMBER cellSize_ NOTIFY changed)
    Q_PROPERTY(QString currentItemImage MEMBER currentItemImage_ NOTIFY changed)
    Q_PROPERTY(QString currentItemStackDisplay MEMBER currentItemStackDisplay_ NOTIFY changed)
    Q_PROPERTY(QPointF handPosition MEMBER handPosition_ NOTIFY changed)
    Q_PROPERTY(bool withdrawButton MEMBER withdrawButton_ NOTIFY changed)
    Q_PROPERTY(bool sellButton MEMBER sellButton_ NOTIFY changed)
    Q_PROPERTY(bool sellConfirmationCanvas MEMBER sellConfirmationCanvas_ NOTIFY changed)
    Q_PROPERTY(QString sellItemName MEMBER sellItemName_ NOTIFY changed)
    Q_PROPERTY(QString sellItemPrice MEMBER sellItemPrice_ NOTIFY changed)
    Q_PROPERTY(QString notificationText MEMBER notificationText_ NOTIFY changed)

public:
    Q_INVOKABLE void OpenInventory();
    Q_INVOKABLE void CloseInventory();
    bool IsOpen() const { return inventoryMain_->isVisible(); }
    // Saves the slots, clears the notification and deselects. Hiding the panel and resuming the
    // clock are left to `CloseInventory`.
    Q_INVOKABLE void OnClose();

    // Returns how many units found no place, and the index of the last slot that was tried.
    InventoryService::AddResult AddItemToInventory(const Item& item, int amount);
    // These two go by the very piece, in every slot that it was spread over, and not by its kind or by its values.
    void RemoveItemFromInventory(Item item, int amount);
    bool CheckItem(const Item& item, int amount) const;
    void RemoveAll();
    void SaveInventory() const;

    const Item& CurrentItem() const { return currentItem_; }
    // With `slot1` given, the former content of `slot` goes there and the hand ends up empty;
    // without it, the hand takes that content.
    void SwapItemWithSlot(OlderInventorySlot* slot, OlderInventorySlot* slot1 = nullptr);
    void GrabItemFromSlot(OlderInventorySlot* slot, int amount);
    // Empties the hand without putting the stack back in a slot.
    void RemoveItem() { SetHand({}, 0); }
    Q_INVOKABLE void BinItem() { RemoveItem(); }

    void SetSelectedItem(OlderInventorySlot* selected);
    void ClearSelected();
    void ClearSelectedItem();
    Q_INVOKABLE void WithdrawItem();
    Q_INVOKABLE void SellItem();

    // Empty until `Awake` fills it. Its order decides which slots are filled and drained first.
    QList<OlderInventorySlot*> slots;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetHand(Item item, int amount);
    void Pause(bool paused);

    QQuickItem* inventoryMain_ = nullptr;
    QQuickItem* slotsParent_ = nullptr;
    QQuickItem* chestView_ = nullptr;
    // Turns null by itself if the slot is destroyed, and the methods that use it test for that.
    QPointer<OlderInventorySlot> selectedSlot_;
    Item currentItem_;
    // Above 0 exactly when `currentItem_` holds an item.
    int currentItemAmount_ = 0;
    double cellSize_ = 0;
    QPointF handPosition_;
    Sprite currentItemImage_;
    QString currentItemStackDisplay_;
    QString sellItemName_;
    QString sellItemPrice_;
    QString notificationText_;
    bool inventoryPause_ = true;
    bool withdrawButton_ = false;
    bool sellButton_ = false;
    bool sellConfirmationCanvas_ = false;
    // The pointer's state in the previous `Update`, kept to tell a new press from a held one.
    bool pointerWasDown_ = false;
};
