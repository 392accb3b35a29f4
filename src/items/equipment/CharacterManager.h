#pragma once

#include "engine/Single.h"
#include "items/chest/ChestWindow.h"
#include "items/equipment/EquipSlot.h"
#include "items/potions/PotionSO.h"

// The character popup: knows the equipment slots, and upgrades what they hold when a potion asks for it.
class CharacterManager : public ChestWindow, public Single<CharacterManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* equipParent MEMBER equipParent)

public:
    // The slot in which an item of that type is worn, or none.
    static EquipSlot* GetEquippedItem(ItemSO::Type type);
    // The slot for that type, filled or not.
    static EquipSlot* GetItemSlot(ItemSO::Type type);

    static PotionOutcome UseSwordDamage(const PotionBonus* bonus);
    static PotionOutcome UseEquipmentBlockLevel(const PotionBonus* bonus);

    void OnOpen() override;
    void OnClose() override;

    static inline RunLocal<QList<EquipSlot*>> EquipSlots;
    QQuickItem* equipParent = nullptr;

protected:
    void Awake() override;
};
