/*
 * Holds the cells, the list of free ones and the bounds of the open area, and derives every size
 * and position from those bounds. InitField builds hidden tiles, and UpdateCoords then opens the
 * due cells and lays everything out once landings are over. UpdateFieldSize raises the count and
 * takes the same path. Between layouts Put and Free keep the free list and the ladder's FreeSpace
 * flag in step with the blocks.
 */
#include "field/grid/FieldGrid.h"

#include "engine/Scene.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/ladder/MergeController.h"

#include <cmath>

namespace {

// The order in which the cells open, from the bottom row up.
constexpr int fieldIndexes[FieldGrid::kSide][FieldGrid::kSide] = {
    {24, 11, 10, 12, 19}, //
    {22, 8, 7, 9, 17},    //
    {21, 1, 2, 3, 16},    //
    {23, 4, 5, 6, 18},    //
    {25, 14, 13, 15, 20},
};

void Fit(QQuickItem* object, QPointF centre, double side) {
    object->setSize({side, side});
    object->setPosition(centre - QPointF(side, side) / 2);
}

// Which of `count` cells, centred on 0, lies nearest to an offset measured in cells.
int NearestOf(int count, double offset) {
    // For 3 cells an offset of 0.6 becomes 1.6 and rounds to cell 2; anything beyond the ends is
    // clamped to the end cell. In the default rounding mode an exact half goes to the even cell,
    // so 0.5 gives 0.
    return static_cast<int>(std::nearbyint(std::clamp(offset + (count - 1) / 2.0, 0.0, count - 1.0)));
}

} // namespace

QList<Cell> FieldGrid::Cells() {
    QList<Cell> cells;
    // Index 7 is row 1, column 2.
    for (int index = 0; index < maxBricksCount; ++index)
        cells.append({index / kSide, index % kSide});
    return cells;
}

void FieldGrid::InitField() {
    // Blocks are children of the field too, so they go with the tiles. The loop below replaces
    // each cell's record, which drops the old block pointers.
    for (QQuickItem* child : Scene::Children(game_.fieldTransform))
        Scene::Destroy(child);
    totalBricksCount = kFirstBricksCount;
    freeCoords.clear();
    // The bounds start inside out, so that the first opened cell sets both of them.
    minCoords = {kSide, kSide};
    maxCoords = {0, 0};
    for (const auto [row, column] : Cells()) {
        QQuickItem* tile = BrickObject("EmptyBrick", false);
        tile->setObjectName(QString("Cell_%1_%2").arg(row).arg(column));
        field[row][column] = {.index = fieldIndexes[row][column], .emptyBrick = tile};
    }
}

void FieldGrid::UpdateCoords() {
    game_.StartRoutine(LayOutWhenLanded());
}

Routine FieldGrid::LayOutWhenLanded() {
    // The layout resizes and moves blocks, so it waits a frame at a time until each has landed.
    // The cell count is read only afterwards and includes any growth during the wait.
    while (IsLandingInProgress())
        co_await EndOfFrame();
    OpenCells();
    UpdateField();
}

void FieldGrid::OpenCells() {
    // Rebuilt from nothing, so running this again lists no cell twice and restores the row order.
    freeCoords.clear();
    for (const Cell cell : Cells()) {
        Brick& place = field[cell.row][cell.column];
        // With 6 cells, columns 1 to 3 of rows 2 and 3 are open. The seventh is row 1, column 2,
        // which stretches the bounds by a whole row.
        if (place.index > totalBricksCount)
            continue;
        place.exist = true;
        minCoords = {std::min(minCoords.row, cell.row), std::min(minCoords.column, cell.column)};
        maxCoords = {std::max(maxCoords.row, cell.row), std::max(maxCoords.column, cell.column)};
        if (!place.brick)
            freeCoords.append(cell);
    }
    RefreshFreeSpace();
}

void FieldGrid::UpdateFieldSize() {
    totalBricksCount = std::min(totalBricksCount + 1, maxBricksCount);
    UpdateCoords();
}

void FieldGrid::UpdateField() {
    // One new cell can widen the bounds and change the size, so every open cell is laid out again.
    const double side = BrickSize();
    for (const Cell cell : Cells()) {
        const Brick& place = At(cell);
        if (!place.exist)
            continue;
        if (place.brick) {
            place.brick->Object()->setSize({side, side});
            place.brick->PlaceAt(GetBrickPosition(cell));
        }
        Fit(place.emptyBrick, GetBrickPosition(cell), side);
        place.emptyBrick->setVisible(true);
    }
}

QList<BrickController*> FieldGrid::Blocks() const {
    QList<BrickController*> blocks;
    for (const auto& row : field) {
        for (const Brick& place : row) {
            if (place.brick)
                blocks.append(place.brick);
        }
    }
    return blocks;
}

BrickController* FieldGrid::FirstOfType(BrickType type) const {
    const QList<BrickController*> blocks = Blocks();
    const auto found = std::ranges::find(blocks, type, &BrickController::Type);
    return found == blocks.end() ? nullptr : *found;
}

std::optional<Cell> FieldGrid::CellOf(const BrickController* block) const {
    for (const Cell cell : Cells()) {
        // The null test matters: empty cells hold null, and a null block would otherwise match the
        // first of them.
        if (block && At(cell).brick == block)
            return cell;
    }
    return std::nullopt;
}

bool FieldGrid::IsLandingInProgress() const {
    // An empty field counts as landed.
    return !std::ranges::all_of(Blocks(), &BrickController::spawnedProperly);
}

// The block's former cell is left as it was; a caller that moves a block frees or refills that
// cell itself.
void FieldGrid::Put(Cell cell, BrickController* block) {
    field[cell.row][cell.column].brick = block;
    freeCoords.removeOne(cell);
    RefreshFreeSpace();
}

void FieldGrid::Free(Cell cell) {
    field[cell.row][cell.column].brick = nullptr;
    // Appended without a check, so call this only for an occupied cell, or it would be listed
    // twice.
    freeCoords.append(cell);
    RefreshFreeSpace();
}

void FieldGrid::DestroyBrick(BrickController* block) {
    const std::optional<Cell> cell = CellOf(block);
    if (!cell)
        return;
    Free(*cell);
    Scene::Destroy(block->Object());
    game_.SaveGame();
}

void FieldGrid::RefreshFreeSpace() const {
    MergeController::Instance()->FreeSpace = HasEmptySpace();
}

QSize FieldGrid::BricksCount() const {
    // The raised minimum covers the time before any cell is open, when the inverted bounds would
    // give -4.
    return QSize(maxCoords.column - minCoords.column + 1, maxCoords.row - minCoords.row + 1).expandedTo({1, 1});
}

int FieldGrid::BrickSize() const {
    const QSizeF room = game_.fieldTransform->size();
    const QSize count = BricksCount();
    // In a room of 600 by 600 with 3 columns and 2 rows the side is min(200, 300) = 200. It is cut
    // to a whole number and kept at 1 or more, because BrickPositionToCoords divides by it.
    return std::max(1, static_cast<int>(std::min(room.width() / count.width(), room.height() / count.height())));
}

// The middle of the open bounds sits at the middle of the field. With rows 2 to 3, columns 1 to 3
// and a side of 200, row 2, column 1 lies 200 left of the centre and 100 below it.
QPointF FieldGrid::GetBrickPosition(Cell cell) const {
    const double right = cell.column - (minCoords.column + maxCoords.column) / 2.0;
    const double up = cell.row - (minCoords.row + maxCoords.row) / 2.0;
    return game_.fieldTransform->boundingRect().center() + QPointF(right, -up) * BrickSize();
}

// Reverses GetBrickPosition: 200 left and 100 below gives offsets -1 and 0.5, hence row 2, column
// 1 again. The cell found may still be closed when the open area is not a full rectangle, so
// callers check `exist`.
Cell FieldGrid::BrickPositionToCoords(QPointF position) const {
    const QPointF offset = (position - game_.fieldTransform->boundingRect().center()) / BrickSize();
    const QSize count = BricksCount();
    return {minCoords.row + NearestOf(count.height(), -offset.y()),
            minCoords.column + NearestOf(count.width(), offset.x())};
}

QQuickItem* FieldGrid::BrickObject(const QString& name, bool active) const {
    const int side = BrickSize();
    return Scene::Instantiate(name, game_.fieldTransform, {{"visible", active}, {"width", side}, {"height", side}});
}

void FieldGrid::PlayEffect(const QString& name, const BrickController* block) const {
    // Nothing is created while the field is hidden.
    if (game_.fieldTransform->isVisible())
        Fit(BrickObject(name, true), block->CachedPosition(), BrickSize());
}
