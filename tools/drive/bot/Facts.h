#pragma once

#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"

// What the bot reads of the game most often. Everything here is const: it changes the game only through its Hands.
namespace Facts {

inline const GameController& Game() {
    return *GameController::Instance();
}

inline const FieldGrid& Grid() {
    return Game().Grid();
}

inline const InventoryService& Chest() {
    return *InventoryService::Instance();
}

inline const UserProgress& Progress() {
    return *UserProgress::Current();
}

inline int BestRung() {
    return MergeController::Instance()->MaxOpenLevel();
}

inline int BestOnSale() {
    return BestRung() - 2;
}

inline bool IsUnlocked(const QString& button) {
    return Progress().IsButtonUnlocked(button);
}

// The first slot of the chest that holds this kind, or with none given the first empty one.
inline InventorySlot* SlotOf(const ItemSO* kind) {
    const QList<InventorySlot*>& all = Chest().GetSlots();
    const auto found = std::ranges::find(all, kind, [](const InventorySlot* slot) { return slot->currentItem.itemSO; });
    return found == all.end() ? nullptr : *found;
}

// Of two pieces of gear for the same slot, the dearer is the better.
inline bool IsBetter(const ItemSO* piece, const ItemSO* worn) {
    return !worn || piece->sellPrice > worn->sellPrice;
}

} // namespace Facts
