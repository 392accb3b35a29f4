/*
 * Follows a watched block from press to release. The press lights up the field and the chest, and
 * the release clears them and tries either the chest or a cell. Each attempt reports whether it
 * took the block, and a refused block goes back to the cell the grid holds for it. The grid is
 * changed before the block's picture is placed or destroyed.
 */
#include "field/grid/BlockDrops.h"

#include "core/settings/PlaySfx.h"
#include "engine/Scene.h"
#include "field/ChestBridge.h"
#include "field/ChestRoom.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/MergeRule.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/model/Item.h"

namespace {

// Only the middle of a block counts as touching the chest, so that one on its way to a corner cell passes by.
constexpr double kReach = 50;

} // namespace

void BlockDrops::Watch(BrickController* block) {
    block->PointerDown.Add(this, &BlockDrops::BrickOnPointerDown);
    block->PointerUp.Add(this, &BlockDrops::BrickOnPointerUp);
    block->DragCancelled.Add(this, &BlockDrops::ClearHighlights);
}

void BlockDrops::BrickOnPointerDown(BrickController* block) {
    HighLightField(block, true);
    HighlightChest(true);
}

void BlockDrops::ClearHighlights(BrickController* block) {
    HighLightField(block, false);
    HighlightChest(false);
}

void BlockDrops::HighLightField(const BrickController* dragged, bool on) {
    for (BrickController* block : game_.Grid().Blocks())
        block->HighlightBrick(dragged, on);
}

void BlockDrops::HighlightChest(bool on) {
    highlighted_ = on;
    Q_EMIT highlightChanged();
}

void BlockDrops::BrickOnPointerUp(BrickController* block, QPointF position) {
    ClearHighlights(block);
    FieldGrid& grid = game_.Grid();
    // Asked of the grid, not of the block's old position: the field may have grown during the drag.
    const Cell from = *grid.CellOf(block);
    // The chest is asked first, and its refusal is final: the block is not then tried on a cell
    // beneath the chest.
    const bool taken = IsOverChest(position) ? DropIntoChest(block, from)
                                             : DropOnCell(block, from, grid.BrickPositionToCoords(position));
    if (!taken)
        block->PlaceAt(grid.GetBrickPosition(from));
    game_.SaveGame();
}

bool BlockDrops::IsOverChest(QPointF position) const {
    const QRectF chest = Scene::RectIn(game_.chestButton, game_.fieldTransform);
    // The rectangle grows by the reach on each side: a chest spanning 0 to 100 accepts positions
    // from -50 to 150.
    return chest.adjusted(-kReach, -kReach, kReach, kReach).contains(position);
}

bool BlockDrops::DropIntoChest(BrickController* block, Cell from) {
    if (game_.blockChestDragging)
        return false;
    if (!EnsureChestRoom(block->Item(), 1)) {
        Q_EMIT isDeclined();
        game_.Sounds().chestDeclineSfx->PlayDelayed(FieldSounds::kAnswerDelay);
        return false;
    }
    Q_EMIT isAccepted();
    game_.Sounds().chestAcceptSfx->PlayDelayed(FieldSounds::kAnswerDelay);
    // The cell holds a plain pointer, so it is emptied before the block is destroyed. The chest
    // gets its own Item, built while the block still exists.
    game_.Grid().Free(from);
    game_.Chest().AddItemToInventory(Item(block->Item()), 1);
    Scene::Destroy(block->Object());
    return true;
}

bool BlockDrops::DropOnCell(BrickController* block, Cell from, Cell to) {
    const FieldGrid::Brick& place = game_.Grid().At(to);
    // Closed cells refuse the block, and so does its own cell, which simply sends it back to its
    // place.
    if (!place.exist || to == from)
        return false;
    // Merging comes before the blockDragging check, so blocks can still merge while plain moves
    // and swaps are turned away.
    if (place.brick && MergeRule::MergeBricks(game_.Stats(), *block, *place.brick)) {
        Move(block, from, to);
        CelebrateMerge(block);
        return true;
    }
    if (game_.blockDragging)
        return false;
    if (place.brick)
        Swap(from, to);
    else
        Move(block, from, to);
    return true;
}

// Put does not clear the cell the block came from, so Free must follow. After a merge the target
// was not in the free list, and Put's removal from that list does nothing.
void BlockDrops::Move(BrickController* block, Cell from, Cell to) {
    FieldGrid& grid = game_.Grid();
    grid.Put(to, block);
    grid.Free(from);
    block->PlaceAt(grid.GetBrickPosition(to));
}

void BlockDrops::Swap(Cell from, Cell to) {
    FieldGrid& grid = game_.Grid();
    // Both pointers are read before the first Put overwrites a cell. Neither cell becomes free, so
    // Free is not called.
    BrickController* dragged = grid.At(from).brick;
    BrickController* other = grid.At(to).brick;
    other->IsLandingCheck();
    grid.Put(from, other);
    grid.Put(to, dragged);
    other->PlaceAt(grid.GetBrickPosition(from));
    dragged->PlaceAt(grid.GetBrickPosition(to));
}

// Runs after Move, when the grid already holds the block on its new cell. The experience is the
// block's own plus the player's bonus, and the gold rate is worked out again for the changed
// field.
void BlockDrops::CelebrateMerge(const BrickController* block) {
    game_.Sounds().mergingSfx->Play();
    game_.Experience().UpdateLevelExpirience(block->MergeExpirience() + game_.Stats().MergeExperienceBonus);
    game_.Grid().PlayEffect("MergeEffect", block);
    game_.Stats().UpdateGoldPerSecond();
}
