#pragma once

#include "items/model/ItemSO.h"

struct Enchantment;
struct PotionBonus;

// What a slot holds: a catalogue entry and whatever was done to this very piece. It is a value, so every slot has its
// own; one without an entry stands for no item and tests false.
struct Item {
    Item() = default;
    explicit Item(const ItemSO* itemSO, const Enchantment* enchantment = nullptr,
                  const PotionBonus* potionBonus = nullptr, int potionBonusValue = 0)
        : itemSO(itemSO), enchantment(enchantment), potionBonus(potionBonus), potionBonusValue(potionBonusValue) {}

    explicit operator bool() const { return itemSO != nullptr; }
    bool operator==(const Item&) const = default;

    bool IsEquipment() const { return itemSO && itemSO->IsEquipment(); }
    bool IsEnchantable() const { return IsEquipment() && itemSO->type != ItemSO::Type::Artefact; }

    // As they are saved; empty for none.
    QString EnchantId() const;
    QString PotionId() const;

    const ItemSO* itemSO = nullptr;
    const Enchantment* enchantment = nullptr;
    const PotionBonus* potionBonus = nullptr;
    int potionBonusValue = 0;
};

// The count written on a stack: nothing for a single item.
QString StackText(int amount);
