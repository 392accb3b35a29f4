#include "items/model/Item.h"

#include "core/text/CounterText.h"
#include "items/model/Enchantment.h"
#include "items/model/PotionBonus.h"

// Never reset, not even by a restart: no two pieces of one process share a number, wherever they are kept.
quint64 Item::NewPiece() {
    static quint64 last = 0;
    return ++last;
}

QString Item::EnchantId() const {
    return enchantment ? enchantment->Id : QString();
}

QString Item::PotionId() const {
    return potionBonus ? potionBonus->name : QString();
}

QString StackText(int amount) {
    // Only a save holds a stack of five figures, and a slot has room for four characters.
    constexpr int kShortened = 10000;
    if (amount >= kShortened)
        return CounterText::UpdateText(amount);
    return amount > 1 ? QString::number(amount) : QString();
}
