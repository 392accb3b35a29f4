/*
 * Pays one quest reward by its type, into emeralds, experience, blocks, items or coins. The chest
 * is the part that can refuse, and its refusal becomes the result of `Pay`. Types without a case
 * of their own are paid in coins.
 */
#include "quests/tasks/QuestReward.h"

#include "core/progress/UserProgress.h"
#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/ChestRoom.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/grid/FieldGrid.h"
#include "field/stats/PlayerExperience.h"
#include "items/model/Item.h"
#include "items/model/ItemSO.h"
#include "quests/tasks/Quest.h"
#include "village/VillageProgress.h"

namespace {

bool PutInChest(const ItemSO* kind, int count) {
    if (!EnsureChestRoom(kind, count))
        return false;
    GameController::Instance()->Chest().AddItemToInventory(Item(kind), count);
    return true;
}

// As many as there are free cells land on the field; the rest go to the chest.
bool PayBlocks(const ItemSO* block, int count) {
    // With 5 blocks and 3 free cells, 2 go to the chest and 3 land. The chest goes first because
    // it alone can refuse, so a refusal leaves the field untouched.
    const GameController* game = GameController::Instance();
    const int landing = std::min(count, game->Grid().EmptySpaceCount());
    if (landing < count && !PutInChest(block, count - landing))
        return false;
    for (int landed = 0; landed < landing; ++landed)
        game->Spawner().SpawnBrickFromInventory(block->level);
    return true;
}

} // namespace

bool QuestReward::Pay(const Quest& quest, quint64 amount) {
    // Coins are added from the full 64-bit `amount`; the other kinds take an int.
    const int count = Saturated<int>(amount);
    switch (quest.rewardType) {
    case RewardType::Emerald:
        VillageProgress::Instance()->AddEmeralds(count);
        return true;
    case RewardType::Experience:
        GameController::Instance()->Experience().AddExperience(count, false);
        return true;
    case RewardType::Block:
        return PayBlocks(quest.rewardItem, quest.rewardItemCount);
    case RewardType::Arrow:
    case RewardType::Item:
        return PutInChest(quest.rewardItem, count);
    default:
        UserProgress::Current()->AddCoins(amount);
        return true;
    }
}
