#pragma once

#include "field/grid/FieldGrid.h"

#include <QtQml/qqmlregistration.h>

// What becomes of a dragged block when it is let go: it goes into the chest, moves, merges, swaps or returns.
class BlockDrops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the GameController")
    Q_PROPERTY(bool isHighlighted MEMBER highlighted_ NOTIFY highlightChanged)

public:
    explicit BlockDrops(GameController& game) : game_(game) {}

    // Takes charge of this block's drags.
    void Watch(BrickController* block);

    void BrickOnPointerDown(BrickController* block);
    void BrickOnPointerUp(BrickController* block, QPointF position);
    void HighLightField(const BrickController* dragged, bool on);
    void HighlightChest(bool on);

Q_SIGNALS:
    // For the chest button.
    void highlightChanged();
    void isAccepted();
    void isDeclined();

private:
    void ClearHighlights(BrickController* block);
    bool IsOverChest(QPointF position) const;
    bool DropIntoChest(BrickController* block, Cell from);
    bool DropOnCell(BrickController* block, Cell from, Cell to);
    void Move(BrickController* block, Cell from, Cell to);
    void Swap(Cell from, Cell to);
    void CelebrateMerge(const BrickController* block);

    GameController& game_;
    bool highlighted_ = false;
};
