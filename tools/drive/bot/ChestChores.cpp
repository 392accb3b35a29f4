#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"

using namespace Facts;

namespace {

constexpr auto kDescription = "ItemDescriptionPopup";
constexpr int kFreeSlotsWanted = 10;
// A block further below the best than this adds next to nothing to the field.
constexpr int kRungsWorthPlacing = 7;

// The first slot with an item that the plan does not need and that passes the test.
const InventorySlot* FindSpare(const Plan& plan, const std::function<bool(const ItemSO&)>& fits) {
    for (const InventorySlot* slot : Chest().GetSlots()) {
        const ItemSO* item = slot->currentItem.itemSO;
        if (item && plan.Spare(item) > 0 && fits(*item))
            return slot;
    }
    return nullptr;
}

bool Use(Hands& hands, const InventorySlot* slot, const QString& button) {
    if (!slot)
        return false;
    hands.Press("ChestButton");
    hands.Press("InventoryPopup", slot->Object()->objectName());
    hands.Press(kDescription, button);
    return true;
}

bool IsUpgrade(const ItemSO& item) {
    return item.IsEquipment() && IsBetter(&item, CharacterManager::GetItemSlot(item.type)->currentItem.itemSO);
}

// Outgrown gear goes first, then the smallest stack of blocks or potions, then whatever else is spare.
const InventorySlot* ChooseJunk(const Plan& plan) {
    const auto worth = [](const InventorySlot* slot) {
        const ItemSO& item = *slot->currentItem.itemSO;
        const int kind = item.IsEquipment() ? 0 : item.IsBlock() || item.type == ItemSO::Type::Potion ? 1 : 2;
        return std::tuple(kind, slot->currentItemAmount, item.sellPrice);
    };
    QList<InventorySlot*> junk = Chest().GetSlots();
    junk.removeIf([&](const InventorySlot* slot) {
        const ItemSO* item = slot->currentItem.itemSO;
        return !item || item->saleBlocked || plan.Spare(item) < slot->currentItemAmount || IsUpgrade(*item);
    });
    return junk.isEmpty() ? nullptr : std::ranges::min(junk, {}, worth);
}

} // namespace

bool Chores::Equip(Hands& hands, const Plan& /*plan*/) {
    const auto upgrade = std::ranges::find_if(Chest().GetSlots(), [](const InventorySlot* slot) {
        return !slot->IsEmpty() && IsUpgrade(*slot->currentItem.itemSO);
    });
    return upgrade != Chest().GetSlots().end() && Use(hands, *upgrade, "EquipButton");
}

bool Chores::DrinkPotion(Hands& hands, const Plan& plan) {
    return Use(hands, FindSpare(plan, [](const ItemSO& item) { return item.type == ItemSO::Type::Potion; }),
               "DrinkButton");
}

bool Chores::WithdrawBlock(Hands& hands, const Plan& plan) {
    const auto isHigh = [](const ItemSO& item) {
        return item.IsBlock() && item.level >= BestRung() - kRungsWorthPlacing;
    };
    return Grid().EmptySpaceCount() > 2 && Use(hands, FindSpare(plan, isHigh), "WithdrawButton");
}

bool Chores::SellJunk(Hands& hands, const Plan& plan) {
    const InventorySlot* slot = Chest().HasFreeSpace(kFreeSlotsWanted) ? nullptr : ChooseJunk(plan);
    if (!Use(hands, slot, "SellButton"))
        return false;
    // One at a time, as a player would, and no more than a full stack: a damaged save may hold a larger one.
    for (int left = std::min(slot->currentItemAmount, slot->currentItem.itemSO->stackLimit); left > 0; --left)
        hands.Press("SellPanel", "ConfirmSellButton");
    return true;
}
