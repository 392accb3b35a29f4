/*
 * Walks a Qt Quick item tree from a given root to tell what shows and what a touch would reach.
 * Finding an object by name and finding the item under a point both visit children topmost first,
 * so overlaps resolve as they do on screen. The list of controls rests on that same touch test,
 * and nothing is kept between calls.
 */
#include "drive/Sight.h"

#include "engine/Button.h"
#include "ui/Lettering.h"

namespace {

// Siblings of equal z are drawn in list order, so the sort has to be stable: a, b, c with z 0, 1,
// 0 come out as b, c, a.
QList<QQuickItem*> ShowingChildrenTopFirst(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

// Names in a path may lie several levels apart, and the root's own name is not compared. A
// matching child that lacks the rest of the path is still searched for the whole path.
QQuickItem* FindPath(const QQuickItem* root, const QStringList& names) {
    for (QQuickItem* child : ShowingChildrenTopFirst(root)) {
        QQuickItem* found = nullptr;
        if (child->objectName() == names.first())
            found = names.size() == 1 ? child : FindPath(child, names.mid(1));
        if (!found)
            found = FindPath(child, names);
        if (found)
            return found;
    }
    return nullptr;
}

// A MouseArea has an `enabled` of its own, which hides the item's.
bool IsEnabled(const QQuickItem* item) {
    return item->isEnabled() && item->property("enabled").toBool();
}

bool IsControl(const QQuickItem* item) {
    const auto* button = qobject_cast<const Button*>(item);
    return button ? button->CanPress() : item->inherits("QQuickMouseArea") && IsEnabled(item);
}

// A touch area without a name goes by the name of the object that it fills.
void CollectControls(QQuickItem* root, QQuickItem* item, QList<QQuickItem*>& controls) {
    if (IsControl(item)) {
        QQuickItem* named = item->objectName().isEmpty() ? item->parentItem() : item;
        // This drops a control that is covered or clipped away at its centre, or that sits in a
        // disabled parent.
        if (!named->objectName().isEmpty() && Sight::ItemUnder(root, Sight::Centre(named)) == item)
            controls.append(named);
    }
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            CollectControls(root, child, controls);
    }
}

void CollectTexts(const QQuickItem* item, QStringList& texts) {
    if (const auto* label = qobject_cast<const Lettering*>(item))
        texts.append(label->PlainText());
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            CollectTexts(child, texts);
    }
}

} // namespace

QQuickItem* Sight::Find(QQuickItem* root, const QString& path) {
    return FindPath(root, path.split(u'/'));
}

QPointF Sight::Centre(const QQuickItem* object) {
    return object->mapToScene(QPointF(object->width() / 2, object->height() / 2));
}

QQuickItem* Sight::ItemUnder(QQuickItem* root, QPointF point) {
    const bool inside = root->contains(root->mapFromScene(point));
    // A disabled item shuts out its whole subtree. Children may stick out of an item that does not
    // clip, so they are searched even when the point is outside it.
    if (!root->isEnabled() || (root->clip() && !inside))
        return nullptr;
    for (QQuickItem* child : ShowingChildrenTopFirst(root)) {
        if (QQuickItem* found = ItemUnder(child, point))
            return found;
    }
    // A text accepts the mouse only for its links.
    const bool takesTouch =
        root->acceptedMouseButtons().testFlag(Qt::LeftButton) && !root->inherits("QQuickText") && IsEnabled(root);
    return inside && takesTouch ? root : nullptr;
}

QList<QQuickItem*> Sight::Controls(QQuickItem* root) {
    QList<QQuickItem*> controls;
    CollectControls(root, root, controls);
    return controls;
}

// Goes outwards from the parent, so with nested views the innermost one that hides the centre is
// returned, and null if none does.
QQuickItem* Sight::ScrollerHiding(const QQuickItem* object) {
    for (QQuickItem* above = object->parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable") && !above->contains(above->mapFromScene(Centre(object))))
            return above;
    }
    return nullptr;
}

QString Sight::TextIn(const QQuickItem* object) {
    QStringList texts;
    CollectTexts(object, texts);
    return texts.join(u' ').simplified();
}
