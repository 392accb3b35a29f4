#pragma once

#include <QQuickItem>
#include <QVariantMap>

class QQmlComponent;

// Making, finding and measuring scene objects. Searches follow the visual tree in declaration order, include hidden
// objects and leave out destroyed ones.
namespace Scene {

// Whether one of our QML files is called `name`.qml.
bool HasTemplate(const QString& name);
// A new copy of a template under `parent`, its behaviours already awake and, if it is visible, enabled.
QQuickItem* Instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties = {});
QQuickItem* Instantiate(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties = {});
// Hides the object and takes it out of every search now; deletes it at the end of the frame.
void Destroy(QQuickItem* object);

QList<QQuickItem*> Children(const QQuickItem* parent);
// The first object of that name below `root`, or on the whole screen.
QQuickItem* Find(const QQuickItem* root, const QString& name);
QQuickItem* Find(const QString& name);

// The object itself or one of its own behaviours, whichever is a T.
template <class T> T* Component(QQuickItem* object) {
    if (!object)
        return nullptr;
    T* self = qobject_cast<T*>(object);
    return self ? self : object->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every T (an item type or a behaviour) on `root` and below it, appended to `found`.
template <class T> void FindAll(QQuickItem* root, QList<T*>& found) {
    if (!root)
        return;
    if constexpr (std::is_base_of_v<QQuickItem, T>) {
        if (T* self = qobject_cast<T*>(root))
            found.append(self);
    } else {
        found += root->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Held const, since a loop over a list that Qt shares would copy it.
    const QList<QQuickItem*> children = Children(root);
    for (QQuickItem* child : children)
        FindAll<T>(child, found);
}

// Every T on `root` and below it. One list gathers them all: a list for each level, added to its parent's, copied the
// deep objects once for every level above them.
template <class T> QList<T*> FindAll(QQuickItem* root) {
    QList<T*> found;
    FindAll<T>(root, found);
    return found;
}

template <class T> T* FindFirst(QQuickItem* root) {
    return FindAll<T>(root).value(0);
}

// The nearest T on the object or above it.
template <class T> T* FindAbove(QQuickItem* object) {
    for (; object; object = object->parentItem()) {
        T* found = std::is_base_of_v<QQuickItem, T> ? qobject_cast<T*>(object) : Component<T>(object);
        if (found)
            return found;
    }
    return nullptr;
}

// Brings rows, grids and lists up to date and wakes the behaviours they made, without waiting for the frame.
void Layout();
// The object's rectangle in the coordinates of `space`.
QRectF RectIn(const QQuickItem* object, const QQuickItem* space);
// Whether a point of the window lies on the object where it is showing and not clipped away.
bool Hits(const QQuickItem* object, QPointF windowPoint);

} // namespace Scene
