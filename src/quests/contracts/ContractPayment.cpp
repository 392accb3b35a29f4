/*
 * Trades a contract's goals for its rewards. Held and HasRoom only look, HasRoom by playing the
 * exchange through on a TrialChest; Settle carries it out and saves. BalanceOf tells whether an
 * item stands for one of the village's balances or belongs in the chest. Settle repeats neither
 * check, so both have to be made beforehand.
 */
#include "quests/contracts/ContractPayment.h"

#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/saving/SaveAll.h"
#include "field/stats/PlayerExperience.h"
#include "items/chest/InventoryService.h"
#include "items/chest/InventorySlot.h"
#include "village/VillageProgress.h"

namespace {

// A catalogue entry that stands for one of the village's balances.
struct Balance {
    // Compared with ItemSO::name, so it must match the catalogue's name exactly.
    const char* item;
    int (VillageProgress::*get)() const;
    void (VillageProgress::*add)(int);

    int Amount() const { return (VillageProgress::Instance()->*get)(); }
    void Add(int amount) const { (VillageProgress::Instance()->*add)(amount); }
};

constexpr Balance kEmeralds{"Emeralds", &VillageProgress::Emeralds, &VillageProgress::AddEmeralds};
constexpr Balance kBricks{"Building Blocks", &VillageProgress::BuildingBlocks, &VillageProgress::AddBuildingBlocks};
constexpr Balance kGoods{"Goods", &VillageProgress::Goods, &VillageProgress::AddGoods};

// A goal asks for nothing less than nothing, and a reward gives nothing less than nothing, whatever a save holds.
int Amount(int count) {
    return std::max(count, 0);
}

// `item` must not be null; the callers test it first. The result points at one of the constants
// above, which lets them compare it with &kEmeralds.
const Balance* BalanceOf(const ItemSO* item) {
    for (const Balance* balance : {&kEmeralds, &kBricks, &kGoods}) {
        if (item->name == balance->item)
            return balance;
    }
    return nullptr;
}

// A copy of the chest's stacks, to try an exchange on.
class TrialChest {
public:
    TrialChest() {
        for (const InventorySlot* slot : InventoryService::Instance()->GetSlots())
            stacks_.append({slot->currentItem.itemSO, slot->currentItemAmount});
    }

    void Remove(const ItemSO* kind, int count) {
        count = Amount(count);
        for (Stack& stack : stacks_) {
            if (stack.kind != kind)
                continue;
            const int taken = std::min(count, stack.amount);
            count -= taken;
            stack.amount -= taken;
            // An emptied stack becomes a free one that a reward of another kind may fill.
            if (stack.amount == 0)
                stack.kind = nullptr;
        }
    }

    // Whether all of them fit.
    bool Add(const ItemSO* kind, int count) {
        count = Amount(count);
        // Tops up stacks of the same kind first, then opens empty ones. With a limit of 64, a
        // stack of 60 and one empty slot, adding 10 puts 4 on the first and 6 in the second.
        for (const ItemSO* holding : std::array<const ItemSO*, 2>{kind, nullptr}) {
            for (Stack& stack : stacks_) {
                if (stack.kind != holding || count <= 0)
                    continue;
                // A stack already above its limit takes 0; a negative number would make `count`
                // grow.
                const int placed = std::min(count, std::max(0, kind->stackLimit - stack.amount));
                count -= placed;
                stack = {kind, stack.amount + placed};
            }
        }
        return count <= 0;
    }

private:
    struct Stack {
        const ItemSO* kind;
        int amount;
    };

    QList<Stack> stacks_;
};

void TakeGoal(const ContractGoal& goal) {
    // Only emeralds are paid from a balance. Blocks and goods asked for as goals leave the chest,
    // although as rewards they go to their balances.
    if (BalanceOf(goal.item) == &kEmeralds) {
        kEmeralds.Add(-Amount(goal.count));
    } else {
        InventoryService::Instance()->RemoveItemFromInventory(goal.item, Amount(goal.count));
    }
}

void GiveReward(const ContractReward& reward) {
    if (const Balance* balance = BalanceOf(reward.item)) {
        balance->Add(Amount(reward.count));
    } else {
        GameController::Instance()->Chest().AddItemToInventory(Item(reward.item), Amount(reward.count));
    }
}

} // namespace

int ContractPayment::Held(const ItemSO* item, ContractSlotKind slot) {
    if (!item)
        return 0;
    if (slot == ContractSlotKind::Complex && BalanceOf(item) == &kEmeralds)
        return kEmeralds.Amount();
    return InventoryService::Instance()->GetItemAmount(item);
}

bool ContractPayment::HasRoom(const ContractPreset& contract) {
    TrialChest chest;
    for (const ContractGoal& goal : contract.ContractGoals) {
        if (goal.item)
            chest.Remove(goal.item, goal.count);
    }
    // The rewards share one trial chest, so each has only the room that the earlier ones left.
    return std::ranges::all_of(contract.Reward, [&](const ContractReward& reward) {
        return !reward.item || BalanceOf(reward.item) || chest.Add(reward.item, reward.count);
    });
}

void ContractPayment::Settle(const ContractPreset& contract) {
    // Goals go first, so that the rewards find the room that HasRoom counted on.
    for (const ContractGoal& goal : contract.ContractGoals) {
        if (goal.item)
            TakeGoal(goal);
    }
    if (contract.Experience > 0)
        GameController::Instance()->Experience().AddExperience(contract.Experience, false);
    for (const ContractReward& reward : contract.Reward) {
        if (reward.item)
            GiveReward(reward);
    }
    // Comes after both sides, so that this save does not hold half an exchange.
    SaveAll();
}
