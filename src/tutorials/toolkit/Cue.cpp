/*
 * Turns marks into rectangles in the caller's coordinates, joining those of combined marks.
 */
#include "tutorials/toolkit/Cue.h"

#include "engine/Popup.h"
#include "field/blocks/BrickController.h"

Mark::Mark(BrickController* block) : object_(block->Object()), block_(block), margin_(kMargin) {}

Mark Mark::With(const Mark& other) const {
    Mark both = *this;
    both.others_.push_back(other);
    return both;
}

Popup* Mark::Host() const {
    return Scene::FindAbove<Popup>(object_);
}

QRectF Mark::RectIn(const QQuickItem* space) const {
    if (!IsShowing())
        return {};
    QRectF area = Scene::RectIn(object_, space);
    // The area keeps its size but moves to the block's cached position, whatever the drag does.
    if (block_)
        area.moveCenter(object_->parentItem()->mapToItem(space, block_->CachedPosition()));
    // Halved because the margin is a total: 30 adds 15 on each side.
    area += QMarginsF(margin_, margin_, margin_, margin_) / 2;
    for (const Mark& other : others_)
        area |= other.RectIn(space);
    return area;
}
