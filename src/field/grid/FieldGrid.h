#pragma once

#include "core/progress/GameState.h"
#include "engine/Routine.h"
#include "field/blocks/BrickType.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <array>
#include <optional>

class BrickController;
class GameController;

// Rows grow upwards on the screen, columns to the right.
struct Cell {
    bool operator==(const Cell&) const = default;

    int row = 0;
    int column = 0;
};

// The five-by-five field: which cells are open, what stands on them, and where they lie on the screen. Positions are
// centres, in the coordinates of the field's rectangle.
class FieldGrid : public QObject {
public:
    static constexpr int kSide = 5;
    static constexpr int maxBricksCount = kSide * kSide;
    static_assert(maxBricksCount == GameState::kFieldCells, "the saved field holds every cell");
    static constexpr int kFirstBricksCount = 6;

    struct Brick {
        // The cell opens when the field has this many.
        int index = 0;
        bool exist = false;
        QPointer<QQuickItem> emptyBrick;
        BrickController* brick = nullptr;
    };

    explicit FieldGrid(GameController& game) : game_(game) {}

    // Every cell, row by row from the bottom.
    static QList<Cell> Cells();

    // Starts again with no blocks and no cell open.
    void InitField();
    // Opens the cells that are due and lays the field out, as soon as no block is landing.
    void UpdateCoords();
    // One more cell.
    void UpdateFieldSize();
    // Sizes and places the tiles and blocks.
    void UpdateField();

    const Brick& At(Cell cell) const { return field[cell.row][cell.column]; }
    QList<BrickController*> Blocks() const;
    BrickController* FirstOfType(BrickType type) const;
    std::optional<Cell> CellOf(const BrickController* block) const;

    bool HasEmptySpace() const { return !freeCoords.isEmpty(); }
    int EmptySpaceCount() const { return static_cast<int>(freeCoords.size()); }
    const QList<Cell>& FreeCoords() const { return freeCoords; }
    bool IsLandingInProgress() const;

    // These keep the free cells up to date; they do not move the block's picture.
    void Put(Cell cell, BrickController* block);
    void Free(Cell cell);
    // Removes a block for good, and saves.
    void DestroyBrick(BrickController* block);

    // Open columns by open rows.
    QSize BricksCount() const;
    int BrickSize() const;
    QPointF GetBrickPosition(Cell cell) const;
    // The nearest cell within the bounds of the open ones.
    Cell BrickPositionToCoords(QPointF position) const;
    // A copy of a template under the field's rectangle, the size of a cell.
    QQuickItem* BrickObject(const QString& name, bool active) const;
    // Plays an effect template over a block.
    void PlayEffect(const QString& name, const BrickController* block) const;

    int totalBricksCount = kFirstBricksCount;

private:
    Routine LayOutWhenLanded();
    void OpenCells();
    void RefreshFreeSpace() const;

    GameController& game_;
    std::array<std::array<Brick, kSide>, kSide> field;
    QList<Cell> freeCoords;
    Cell minCoords;
    Cell maxCoords;
};
