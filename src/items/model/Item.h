#pragma once

#include "items/model/ItemSO.h"

struct Enchantment;
struct PotionBonus;

// What a slot holds: a catalogue entry and whatever was done to this very piece. Copies of it are the same piece on its
// way from slot to slot; a slot that takes part of a stack gets a piece of its own (`Copy`). One without an entry
// stands for no item and tests false.
struct Item {
    Item() = default;
    explicit Item(const ItemSO* itemSO, const Enchantment* enchantment = nullptr,
                  const PotionBonus* potionBonus = nullptr, int potionBonusValue = 0)
        : itemSO(itemSO), enchantment(enchantment), potionBonus(potionBonus), potionBonusValue(potionBonusValue),
          piece_(itemSO ? NewPiece() : 0) {}

    explicit operator bool() const { return itemSO != nullptr; }
    // Whether both are the very same piece. Two swords alike are two pieces: wearing one is not wearing the other.
    bool Is(const Item& other) const { return piece_ == other.piece_; }
    // Another piece, alike in every value.
    Item Copy() const { return Item(itemSO, enchantment, potionBonus, potionBonusValue); }

    bool IsEquipment() const { return itemSO && itemSO->IsEquipment(); }
    bool IsEnchantable() const { return IsEquipment() && itemSO->type != ItemSO::Type::Artefact; }

    // As they are saved; empty for none.
    QString EnchantId() const;
    QString PotionId() const;

    const ItemSO* itemSO = nullptr;
    const Enchantment* enchantment = nullptr;
    const PotionBonus* potionBonus = nullptr;
    int potionBonusValue = 0;

private:
    static quint64 NewPiece();

    quint64 piece_ = 0;
};

// The count written on a stack: nothing for a single item, and a short form for one that only a save can hold.
QString StackText(int amount);
