#include "items/model/ItemsUtils.h"

#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"

ItemsUtils::ItemsUtils() : items(Assets::LoadAll<ItemSO>("Items")) {
    for (ItemSO* item : items)
        inventoryItemsPresets.insert(item->name, item);
    for (Enchantment* enchantment : Assets::LoadAll<Enchantment>("EnchantRecipes"))
        enchantmentsPresets.insert(enchantment->Id, enchantment);
    for (PotionBonus* effect : Assets::LoadAll<PotionBonus>("PotionBonuses"))
        potionBonusPresets.insert(effect->name, effect);
}

Item ItemsUtils::Rebuild(const QString& name, const QString& enchantId, const QString& potionId,
                         int potionValue) const {
    const ItemSO* entry = GetItemByName(name);
    if (!entry)
        return {};
    return Item(entry, enchantmentsPresets.value(enchantId), potionBonusPresets.value(potionId), potionValue);
}
