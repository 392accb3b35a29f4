/*
 * Creates catalogue entries, passes their fields to a `Record`, and answers questions about type
 * and title. The class is chosen by the kind's name before any field is known, and `Members` is
 * virtual, so a derived entry can add fields.
 */
#include "items/model/ItemSO.h"

#include "engine/Localization.h"
#include "items/potions/PotionSO.h"

std::unique_ptr<ItemSO> ItemSO::Create(const QString& kind) {
    // Any other kind, an empty one included, gives a plain `ItemSO`.
    if (kind == "PotionSO")
        return std::make_unique<PotionSO>();
    return std::make_unique<ItemSO>();
}

void ItemSO::Members(Record& record) {
    record("localizationKey", localizationKey);
    record("localizationDescriptionKey", localizationDescriptionKey);
    record("localizationLongDescriptionKey", localizationLongDescriptionKey);
    record("stackLimit", stackLimit);
    record("itemSprite", itemSprite);
    record("level", level);
    record("type", type);
    record("bonuses", bonuses);
    record("armor", armor);
    record("income", income);
    record("sellPrice", sellPrice);
    record("saleBlocked", saleBlocked);
    record("textColor", textColor);
    record("craftingItems", craftingItems);
    record("meltingItems", meltingItems);
    record("brewingItems", brewingItems);
    record("equipSprite", equipSprite);
}

// `IsArmor` covers the run from `Head` to `Boots`. A `Shield` is in neither part, so it does not
// count as equipment.
bool ItemSO::IsEquipment() const {
    return IsArmor() || type == Type::Weapon || type == Type::Hand || type == Type::Bow || type == Type::Artefact;
}

QString ItemSO::Title() const {
    return Localization::Translate(localizationKey);
}
