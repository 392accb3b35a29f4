/*
 * Moves, scales, shows and destroys objects on behalf of a screen. The methods that change a
 * parent share Reparent, and those that show or hide a child go through SetChild by name or
 * SetChildN by index.
 */
#include "core/scene/TransformHelpers.h"

#include "engine/Log.h"
#include "engine/Run.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

void Reparent(QQuickItem* object, QQuickItem* parent) {
    // An item's position is a point of its parent, so the old parent does the mapping, and before
    // the change. The object needs a parent item already. Its QObject parent, and with it its
    // ownership, stays the same.
    const QPointF position = object->parentItem()->mapToItem(parent, object->position());
    object->setParentItem(parent);
    object->setPosition(position);
}

} // namespace

void TransformUtility::Toggle() {
    Object()->setVisible(!Object()->isVisible());
}

void TransformUtility::Adopt(QQuickItem* target) {
    Reparent(target, Object());
}

void TransformUtility::DestroyTarget(QQuickItem* target) {
    Scene::Destroy(target);
}

void TransformUtility::SetParentNull() {
    Reparent(Object(), Run::Current().GetStage().CurrentScene());
}

void TransformUtility::SetParentPreservingPos(QQuickItem* target) {
    Reparent(Object(), target);
}

void TransformUtility::SetParentToTargetParentPreservingPos(QQuickItem* target) {
    Reparent(Object(), target->parentItem());
}

void TransformUtility::SetLocalScale(double scale) {
    Object()->setScale(scale);
}

void TransformUtility::ScaleAround(const QPointF& pivot, double newScale) {
    QQuickItem* object = Object();
    const QPointF origin = object->transformOriginPoint();
    const double ratio = newScale / object->scale();
    object->setScale(newScale);
    // Scaling leaves the transform origin in place, so that point's distance from the pivot is
    // what gets multiplied. Along one axis, with position 10, origin 50, pivot 0 and a scale going
    // from 1 to 2, this gives 60 * 2 - 50 = 70. The old scale must not be 0.
    object->setPosition(pivot + (object->position() + origin - pivot) * ratio - origin);
}

QQuickItem* TransformChildrenHelper::GetChildByName(const QString& name) const {
    for (QQuickItem* child : Scene::Children(Object())) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

void TransformChildrenHelper::SetChild(const QString& name, bool state) {
    if (QQuickItem* child = GetChildByName(name)) {
        child->setVisible(state);
    } else {
        Log::Warning("Couldn't find child {0}", name);
    }
}

// Child n is not hidden in between, so one that is already showing stays on. An index out of range
// hides them all.
void TransformChildrenHelper::ActivateOnlyChildN(int n) {
    for (int index = 0; index < Scene::Children(Object()).size(); ++index) {
        if (index != n)
            DeactivateChildN(index);
    }
    ActivateChildN(n);
}

void TransformChildrenHelper::SetChildN(int n, bool state) {
    // An index out of range gives null and is passed over without the warning that SetChild logs.
    if (QQuickItem* child = Scene::Children(Object()).value(n))
        child->setVisible(state);
}
