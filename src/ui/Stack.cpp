/*
 * Places visible children in a row or column and derives its own implicit size from them. Changes
 * to children, settings, size or visibility lead to Invalidate, which asks for a polish, so many
 * changes before a frame cost one Arrange. Arrange can also be called directly. A hidden stack
 * does neither and catches up when it is shown.
 */
#include "ui/Stack.h"

Stack::Stack(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Stack::arrangementChanged, this, &Stack::Invalidate);
}

Stack::~Stack() {
    // The base class lets the children go, which changes their visibility when there is no Stack left to hear it.
    for (const QQuickItem* child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

void Stack::SetStretch(QQuickItem* child) {
    if (stretch_ == child)
        return;
    stretch_ = child;
    Q_EMIT arrangementChanged();
}

QQmlListProperty<QObject> Stack::Guests() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* guest) {
        if (auto* item = qobject_cast<QQuickItem*>(guest))
            item->setParentItem(static_cast<Stack*>(list->object));
    };
    // Only appending is offered, so the list cannot be read back or cleared through this property.
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void Stack::Arrange() {
    if (!isVisible())
        return;
    QList<QQuickItem*> shown = childItems();
    // A child without length is left out, so it adds no spacing. The stretch child stays even at
    // zero, as its length may only be given below.
    shown.removeIf(
        [this](const QQuickItem* child) { return !child->isVisible() || (child != stretch_ && Along(child) <= 0); });

    double length = spacing_ * static_cast<double>(std::max<qsizetype>(0, shown.size() - 1));
    for (const QQuickItem* child : shown)
        length += child == stretch_ ? 0 : Along(child);
    // Only a size set explicitly counts; otherwise the stretch child keeps its own length. At
    // width 500, with others of 100 and 80 and two gaps of 24, it gets 500 - 228 = 272.
    if (shown.contains(stretch_)) {
        if (horizontal_ && widthValid())
            stretch_->setWidth(std::max(0.0, width() - length));
        if (!horizontal_ && heightValid())
            stretch_->setHeight(std::max(0.0, height() - length));
        length += Along(stretch_);
    }

    double breadth = 0;
    for (const QQuickItem* child : shown)
        breadth = std::max(breadth, Across(child));
    // Must come before placing: a stack with no explicit size takes its width and height from
    // here, and the positions below use them.
    setImplicitSize(horizontal_ ? length : breadth, horizontal_ ? breadth : length);

    double next = 0;
    for (QQuickItem* child : shown) {
        // Mirrored rows count from the far end: at width 500 a first child of 100 goes to 400, and
        // a second of 80 to 500 - 124 - 80 = 296.
        const double along = mirrored_ ? Along(this) - next - Along(child) : next;
        // Negative for a child broader than the stack, which then sticks out equally on both
        // sides.
        const double across = (Across(this) - Across(child)) / 2;
        child->setPosition(horizontal_ ? QPointF(along, across) : QPointF(across, along));
        next += Along(child) + spacing_;
    }
}

void Stack::componentComplete() {
    QQuickItem::componentComplete();
    // Gives the stack its implicit size at once; the polish that follows takes in whatever changes
    // before the frame.
    Arrange();
    Invalidate();
}

void Stack::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Invalidate();
}

void Stack::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        // The stretch child is heard too, so resizing it in Arrange can ask for another polish.
        // That one sets the same length again, which raises no signal, and the layout settles.
        for (auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(data.item, changed, this, &Stack::Invalidate);
    } else if (change == ItemChildRemovedChange) {
        // A child that has moved elsewhere must no longer disturb this stack.
        disconnect(data.item, nullptr, this, nullptr);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged)
        Invalidate();
}

void Stack::Invalidate() {
    // Skipping this while hidden loses nothing, since becoming visible calls Invalidate through
    // itemChange.
    if (isVisible())
        polish();
}
