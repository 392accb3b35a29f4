/*
 * Plays the field by touch: opens boxes, merges blocks, taps for the quarry or a fight, and drags
 * blocks into the chest. A chore first reads the state of the game and returns false without
 * touching anything if its moment has not come; true means that it acted. It does one job a call,
 * since a touch can change the blocks that the next choice depends on. Merging, stashing and
 * making room share one sorted list of loose blocks.
 */
#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "engine/Button.h"
#include "field/blocks/BrickController.h"
#include "field/grid/MergeRule.h"
#include "field/monsters/MonsterFight.h"

using namespace Facts;

namespace {

// The blocks that can be picked up, lowest first.
QList<BrickController*> LooseBlocks() {
    QList<BrickController*> blocks = Grid().Blocks();
    blocks.removeIf([](const BrickController* block) { return !block->Open() || block->IsLanding(); });
    std::ranges::stable_sort(blocks, {}, &BrickController::Level);
    return blocks;
}

bool Stash(Hands& hands, const BrickController* block) {
    if (!Chest().HasRoomFor(block->Item(), 1))
        return false;
    hands.Drag(block->Object(), Game().chestButton);
    return true;
}

} // namespace

bool Chores::OpenBox(Hands& hands) {
    for (const BrickController* block : Grid().Blocks()) {
        if (!block->Open() && !block->IsLanding() && !IsEventChest(block->Type())) {
            hands.Tap(block->Object());
            return true;
        }
    }
    return false;
}

bool Chores::Merge(Hands& hands) {
    const QList<BrickController*> blocks = LooseBlocks();
    // Sorting has put equal levels side by side, so comparing neighbours is enough: levels 3, 1, 3
    // become 1, 3, 3, and the two 3s are found.
    const auto pair = std::ranges::adjacent_find(
        blocks, [](const auto* block, const auto* next) { return MergeRule::CanMerge(*block, *next); });
    if (pair == blocks.end())
        return false;
    hands.Drag(pair[0]->Object(), pair[1]->Object());
    return true;
}

// The lowest block leaves a full field.
bool Chores::MakeRoom(Hands& hands) {
    // A block still landing puts this off, as the field has not settled yet.
    if (Grid().HasEmptySpace() || std::ranges::any_of(Grid().Blocks(), &BrickController::IsLanding))
        return false;
    // Stops at the first block the chest has room for, so one block leaves a call.
    return std::ranges::any_of(LooseBlocks(), [&](const BrickController* block) { return Stash(hands, block); });
}

bool Chores::HitMonster(Hands& hands) {
    if (!Game().Fight().IsFighting())
        return false;
    hands.Tap(Game().tapButton);
    return true;
}

bool Chores::Mine(Hands& hands) {
    // The same button hits monsters, so mining waits while one is there, fighting or not.
    if (!Grid().HasEmptySpace() || Game().Fight().HasMonster())
        return false;
    hands.Tap(Game().tapButton);
    return true;
}

bool Chores::StashWantedBlock(Hands& hands, const Plan& plan) {
    return std::ranges::any_of(LooseBlocks(), [&](const BrickController* block) {
        return plan.Blocks().contains(block->Item()) && Stash(hands, block);
    });
}

// The other event chests are for sale, and go away by themselves.
bool Chores::OpenFreeChest(Hands& hands, const Plan& /*plan*/) {
    const BrickController* chest = Grid().FirstOfType(BrickType::RewardedAds);
    if (!chest || chest->IsLanding())
        return false;
    hands.Tap(chest->Object());
    hands.Wait(1);
    hands.Press("RewardedChestPopup", "GetButton");
    return true;
}
