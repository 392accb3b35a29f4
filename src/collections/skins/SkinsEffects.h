#pragma once

#include "items/model/ItemBonus.h"

#include <optional>

// Adds the worn skin's bonus to the game's stats and takes it away again. None of it is saved.
class SkinsEffects {
public:
    static void EquipSkin(const std::optional<ItemBonus>& bonus);
    static void UnequipSkin(const std::optional<ItemBonus>& bonus);
};
