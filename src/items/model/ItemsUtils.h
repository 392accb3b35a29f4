#pragma once

#include "engine/Single.h"
#include "items/model/Item.h"

#include <QHash>

// The catalogue: every item, enchantment and potion effect, by the name that saves know it by.
class ItemsUtils : public Lazy<ItemsUtils> {
public:
    ItemsUtils();

    ItemSO* GetItemByName(const QString& name) const { return inventoryItemsPresets.value(name); }
    // The item of a saved record. An unknown name gives no item; an unknown enchantment or upgrade is left off. Either
    // is said in the log.
    Item Rebuild(const QString& name, const QString& enchantId, const QString& potionId, int potionValue) const;

    // In the order of their names.
    const QList<ItemSO*> items;
    QHash<QString, ItemSO*> inventoryItemsPresets;
    QHash<QString, Enchantment*> enchantmentsPresets;
    QHash<QString, PotionBonus*> potionBonusPresets;
};
