#include "field/saving/FieldSave.h"

#include "core/progress/GameState.h"
#include "core/progress/UserProgress.h"
#include "engine/SavedNames.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/chests/DamagedChestController.h"
#include "field/chests/EventsState.h"
#include "field/energy/EnergyState.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"
#include "field/saving/SaveMigrations.h"
#include "field/stats/PlayerExperience.h"

namespace {

constexpr int kEmptyCell = -1;

// A save of a build with a longer ladder or more kinds of chest. A cell that names what this one lacks is left empty.
// The field holds one chest of an event at most, and never opens it, so a damaged save that holds a second is read
// with its first alone, and one saved open is read closed.
void KeepKnownBlocks(QList<BrickState>& cells) {
    const int rungs = MergeController::Instance()->MaxPossibleBlock() + 1;
    QSet<int> events;
    for (BrickState& cell : cells) {
        if (cell.level == kEmptyCell)
            continue;
        if (Saved::Index("block level", cell.level, rungs) < 0) {
            cell = BrickState(kEmptyCell);
        } else if (!IsBrickType(cell.type)) {
            Saved::Unknown("block kind", cell.type);
            cell = BrickState(kEmptyCell);
        } else if (IsEventChest(BrickType(cell.type)) && events.contains(cell.type)) {
            Log::Warning("The saved field holds a second chest of kind {0}, and it is left out", cell.type);
            cell = BrickState(kEmptyCell);
        } else if (IsEventChest(BrickType(cell.type))) {
            events.insert(cell.type);
            if (cell.open == 0)
                Log::Warning("The saved chest of kind {0} is open, and it is read closed", cell.type);
            cell.open = 1;
        }
    }
}

// The damaged-weapon chest lends its tools for one launch.
void TakeBackLentTools() {
    if (!EventsState::Instance()->DamagedNetheriteSeen())
        return;
    DamagedChestController::Instance()->DestroyChest();
    DamagedChestController::Instance()->DestroyItems();
    EventsState::Instance()->SetDamagedNetheriteSeen(false);
}

} // namespace

bool FieldSave::LoadGame() {
    // The migrations read it too.
    GameState& state = game_.State();
    state.SetMaxOpenLevel(
        Saved::Within("highest block level", state.MaxOpenLevel(), 0, MergeController::Instance()->MaxPossibleBlock()));
    SaveMigrations::MakeMigrations(state, game_.unlockedButtons);

    const QList<BrickState> cells = state.GetField();
    const bool hasField = cells.size() == FieldGrid::maxBricksCount;
    if (hasField)
        LoadField(cells);
    game_.Chest().InitializeInventory();
    game_.Mining().SetTapCounter();
    game_.Chest().EquipAll();
    if (hasField)
        TakeBackLentTools();
    return hasField;
}

void FieldSave::LoadField(QList<BrickState> cells) {
    const GameState& state = game_.State();
    FieldGrid& grid = game_.Grid();
    const QList<Cell> places = FieldGrid::Cells();

    grid.totalBricksCount = Saved::Within("number of open cells", state.BricksCount(), FieldGrid::kFirstBricksCount,
                                          FieldGrid::maxBricksCount);
    KeepKnownBlocks(cells);
    // Whatever the saved count says, no block is left standing outside the field.
    for (int index = 0; index < cells.size(); ++index) {
        if (cells[index].level >= 0)
            grid.totalBricksCount = std::max(grid.totalBricksCount, grid.At(places[index]).index);
    }
    game_.Experience().Load(state);
    MergeController::Instance()->UpdateState(state, true);
    grid.UpdateCoords();

    for (int index = 0; index < cells.size(); ++index) {
        const BrickState& saved = cells[index];
        if (saved.level >= 0)
            game_.Spawner().SpawnBrickAt(places[index], saved.level, BrickType(saved.type), saved.open == 0, false);
    }
}

void FieldSave::SaveGame() {
    GameState& state = game_.State();
    state.SetBricksCount(game_.Grid().totalBricksCount);
    state.SetField(SavedCells());
    game_.Experience().WriteState(state);
    MergeController::Instance()->WriteState(state);
    UserProgress::Current()->SaveGameState(game_.GameId());
    EnergyState::Instance()->Save();
}

QList<BrickState> FieldSave::SavedCells() const {
    QList<BrickState> cells;
    for (const Cell cell : FieldGrid::Cells()) {
        const BrickController* block = game_.Grid().At(cell).brick;
        cells.append(block ? BrickState(block->Level(), block->Open(), int(block->Type())) : BrickState(kEmptyCell));
    }
    return cells;
}
