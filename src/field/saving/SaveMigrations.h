#pragma once

#include <QStringList>

class GameState;
struct BlocksMigrationCollection;

// Brings the save of an older build up to date, each time the field is loaded.
class SaveMigrations {
public:
    // `stationItems` names the items that count as seen once their button is unlocked.
    static void MakeMigrations(const GameState& state, const QStringList& stationItems);

    // Renames the chest's stacks of retired blocks, each in its own slot.
    static void ReplaceRetiredBlocks(const BlocksMigrationCollection& renames);
    // Rebuilds the saved task quests from what the player has already done. A quest that the save holds as finished
    // keeps its reward as it was, taken or waiting.
    static void RebuildQuests(int maxOpenLevel);
};
