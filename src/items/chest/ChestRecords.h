#pragma once

class InventoryService;

// The slots as the saved progress holds them. Besides the chest it records what lies on the stations, since a full
// chest cannot take that back before the game ends.
namespace ChestRecords {

void Save(const InventoryService& chest);
// Records of unknown items are skipped.
void Load(InventoryService& chest);

} // namespace ChestRecords
