#pragma once

#include "field/grid/FieldGrid.h"

struct MergePreset;

// Every way in which a block comes onto the field. On a full field nothing happens, and the rung returned is none.
class BlockSpawner : public QObject {
public:
    explicit BlockSpawner(GameController& game) : game_(game) {}

    // On a random free cell. Level 0 may turn into an event chest or a surprise box, and a plain level 0 gets the
    // mining bonuses. `instant` is silent.
    MergePreset* SpawnBrick(int level, BrickType type, bool instant, bool open);
    // Exactly this block on exactly this cell.
    MergePreset* SpawnBrickAt(Cell cell, int level, BrickType type, bool open, bool instant);
    // An open block, announced to nobody: one taken from the chest or given as a reward.
    void SpawnBrickFromInventory(int level);

    void SpawnChest(bool instant);
    // Fills the field; tells the player, and gives false, if it is already full.
    bool SpawnChests();
    MergePreset* SpawnLuckyChest();

private:
    Cell ChooseCell();
    BrickType DueEventChest(BrickType otherwise) const;
    int MinedLevel() const;
    BrickController* Create(Cell cell, int level, BrickType type, bool open);
    void BrickOnClick(BrickController* block);

    GameController& game_;
    int tutorialStep = 0;
};
