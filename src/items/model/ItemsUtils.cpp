#include "items/model/ItemsUtils.h"

#include "engine/SavedNames.h"
#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"

#include "engine/SavedDocument.h"

namespace {

template <class Read> QStringList EachItem(Read read) {
    QStringList ids;
    for (const ItemSO* item : ItemsUtils::Instance()->items) {
        if (const QString id = read(*item); !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// Saves name an item by its name, an asset by its path, and equipment by the name of its type.
const bool kListed =
    SavedTables::Declare("item", [] { return EachItem(std::mem_fn(&ItemSO::name)); }) &&
    SavedTables::Declare("item file", [] { return EachItem(std::mem_fn(&ItemSO::path)); }) &&
    SavedTables::Declare("item type",
                         [] { return EachItem([](const ItemSO& item) { return EnumName(item.type); }); }) &&
    SavedTables::Declare("enchantment", [] { return ItemsUtils::Instance()->enchantmentsPresets.keys(); }) &&
    SavedTables::Declare("potion bonus", [] { return ItemsUtils::Instance()->potionBonusPresets.keys(); });

} // namespace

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
    if (!entry) {
        Saved::Unknown("item", name);
        return {};
    }
    const Enchantment* enchantment = enchantmentsPresets.value(enchantId);
    if (!enchantment && !enchantId.isEmpty())
        Saved::Unknown("enchantment", enchantId);
    // Only two effects are kept by a piece; the others act once, or for a while.
    const PotionBonus* upgrade = potionBonusPresets.value(potionId);
    if (upgrade && !upgrade->IsUpgrade())
        upgrade = nullptr;
    if (!upgrade && !potionId.isEmpty())
        Saved::Unknown("potion upgrade", potionId);
    // The value belongs to the upgrade, and goes with it.
    return Item(entry, enchantment, upgrade, upgrade ? potionValue : 0);
}
