#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "items/model/Item.h"

// A slot of the older chest, which no screen uses. Its drops only ever swap two stacks.
class OlderInventorySlot : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool includeInInventory MEMBER includeInInventory)
    Q_PROPERTY(bool selected MEMBER selected_ NOTIFY changed)
    Q_PROPERTY(QString itemImage MEMBER itemImage_ NOTIFY changed)
    Q_PROPERTY(QString stackText MEMBER stackText_ NOTIFY changed)

public:
    bool CheckItemCompatible(const Item& item) const;
    void SetItemInSlot(Item item, int amount);
    // Returns the overflow: above 0 what did not fit, otherwise minus the room left.
    int AddItemToSlot(const Item& item, int amount);
    void SetSelected(bool selected);

    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();

    Item currentItem;
    int currentItemAmount = 0;
    bool includeInInventory = true;
    ItemSO::Type type = ItemSO::Type::All;
    bool interactable = true;
    int index = 0;

    static inline RunLocal<QPointer<OlderInventorySlot>> draggingObject;

private:
    bool selected_ = false;
    Sprite itemImage_;
    QString stackText_;
};

// Shows an ingredient of the older crafting menu: grey when the chest has enough of it, otherwise black.
class IngredientSlotSimple : public OlderInventorySlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available MEMBER available_ NOTIFY changed)

public:
    IngredientSlotSimple() { interactable = includeInInventory = false; }

    void SetAvailable(bool available) { Publish(available_, available); }

private:
    bool available_ = false;
};
