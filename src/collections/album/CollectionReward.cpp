/*
 * Draws a gift from a table of chances and hands it out according to its type. Grant returns the
 * amount to show: for income the coins worked out from the seconds, otherwise the row's count.
 * Coins and emeralds are also recorded while the collection walkthrough is in progress.
 */
#include "collections/album/CollectionReward.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/grid/BlockSpawner.h"
#include "field/grid/FieldGrid.h"
#include "field/stats/PlayerExperience.h"
#include "items/model/Item.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/VillageProgress.h"

namespace {

constexpr quint64 kCoinsWithoutIncome = 1000;

// An unfinished walkthrough hands out its gifts again, so it takes the last one back first.
void RecordForWalkthrough(RewardType type, quint64 amount, const char* line) {
    if (!CollectionTutorialInProgress.Value())
        return;
    UserProgress::Current()->SetCollectionTutorialReward({EnumName(type), amount});
    Log::Info(line, amount);
}

quint64 GrantCoins(int seconds) {
    UserProgress& progress = *UserProgress::Current();
    // At 50 coins a second, a count of 120 earns 6000 coins. A product too large for the type
    // stays at its maximum instead of wrapping round to a small gift.
    const quint64 earned = SaturatingMultiply(progress.CoinsPerSecond(), static_cast<quint64>(seconds));
    // A player without income would get nothing, so a fixed amount takes its place.
    const quint64 amount = earned != 0 ? earned : kCoinsWithoutIncome;
    progress.AddCoins(amount);
    RecordForWalkthrough(RewardType::Income, amount, "Collection tutorial: saved {0} coins to restore");
    return amount;
}

void GrantEmeralds(int count) {
    VillageProgress::Instance()->AddEmeralds(count);
    RecordForWalkthrough(RewardType::Emerald, count, "Collection tutorial: saved {0} emeralds to restore");
}

void GrantItems(const ItemSO* item, int count) {
    // GrantBlocks passes on what did not fit, which is zero when every block found a place.
    if (count > 0)
        GameController::Instance()->Chest().AddItemToInventory(Item(item), count);
}

void GrantBlocks(const ItemSO* block, int count) {
    GameController& game = *GameController::Instance();
    // With 3 empty cells and a count of 5, three blocks are spawned on the field and the other two
    // go to the chest.
    const int placed = std::min(game.Grid().EmptySpaceCount(), count);
    for (int index = 0; index < placed; ++index)
        game.Spawner().SpawnBrickFromInventory(block->level);
    GrantItems(block, count - placed);
}

} // namespace

void CollectionReward::Members(Record& record) {
    record("type", type);
    record("count", count);
    record("item", item);
    record("chance", chance);
    record("image", image);
}

Sprite CollectionReward::Picture() const {
    // A row with an item shows that item's picture, and `image` serves the rows without one.
    return item ? item->itemSprite : image;
}

QString CollectionReward::Grant() const {
    switch (type) {
    case RewardType::Income:
        // Returns directly, because count holds seconds here and the player must see coins.
        return CounterText::UpdateText(GrantCoins(count));
    case RewardType::Emerald:
        GrantEmeralds(count);
        break;
    case RewardType::Experience:
        GameController::Instance()->Experience().AddExperience(count, false);
        break;
    case RewardType::Item:
        GrantItems(item, count);
        break;
    case RewardType::Block:
        GrantBlocks(item, count);
        break;
    case RewardType::Fix:
    case RewardType::Arrow:
        break;
    }
    return ToText(count);
}

void CollectionRewardsList::Members(Record& record) {
    record("objects", objects);
}

const CollectionReward& CollectionRewardsList::Draw() const {
    // With chances of 100, 20 and 5 from first to last, the last row wins 5% of the draws, the
    // middle one 20% of the remaining 95%, which is 19%, and the first row the other 76%. Moving a
    // row therefore changes its real odds.
    const auto won = std::find_if(objects.rbegin(), objects.rend(),
                                  [](const CollectionReward& row) { return Random::Chance(row.chance); });
    // The table needs at least one row, since first() may not be called on an empty list.
    return won != objects.rend() ? *won : objects.first();
}
