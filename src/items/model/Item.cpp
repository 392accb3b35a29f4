#include "items/model/Item.h"

#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"

QString Item::EnchantId() const {
    return enchantment ? enchantment->Id : QString();
}

QString Item::PotionId() const {
    return potionBonus ? potionBonus->name : QString();
}

QString StackText(int amount) {
    return amount > 1 ? QString::number(amount) : QString();
}
