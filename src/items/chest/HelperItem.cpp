/*
 * Looks its item up once, at Awake, and publishes the texts and picture; a name that loads nothing
 * leaves them unset.
 */
#include "items/chest/HelperItem.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "items/model/ItemSO.h"

void HelperItem::Awake() {
    const ItemSO* entry = Assets::Load<ItemSO>("Items/" + item_);
    if (!entry)
        return;
    const QString description = Translated(entry->localizationDescriptionKey);
    // An item without bonuses gives a default one here.
    const ItemBonus first = entry->bonuses.value(0);
    Publish(icon_, entry->itemSprite);
    Publish(title_, entry->Title());
    Publish(description_,
            first.type == ItemBonus::BonusType::HitMonster ? Format(description, first.value) : description);
}
