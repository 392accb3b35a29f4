/*
 * Binds the fields of a gift, and the list in a gift collection, to the keys that a Record knows
 * them by.
 */
#include "field/mine/MineGift.h"

#include "items/model/ItemSO.h"

void MineGift::Members(Record& record) {
    record("Class", Class);
    record("Type", Type);
    record("Description", Description);
    record("DescriptionKey", DescriptionKey);
    record("Count", Count);
    record("Chance", Chance);
    record("Image", Image);
    record("Item", Item);
}

void MineGiftCollection::Members(Record& record) {
    record("objects", objects);
}
