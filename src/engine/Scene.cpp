/*
 * Makes, finds and measures items in the visual tree under the Stage. Creation and layout both end
 * by waking new behaviours through Lifecycle, which also decides what counts as destroyed; the
 * searches by name go through `Children`, so they share its filter.
 */
#include "engine/Scene.h"

#include "engine/Lifecycle.h"
#include "engine/Run.h"
#include "engine/Stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// Children are polished before their parent, whose layout depends on their sizes. A hidden child
// is skipped with all that is below it.
void PolishBelow(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            PolishBelow(child);
    }
    item->ensurePolished();
}

} // namespace

bool Scene::HasTemplate(const QString& name) {
    return Stage::TemplateUrl(name).isValid();
}

QQuickItem* Scene::Instantiate(const QString& name, QQuickItem* parent, const QVariantMap& properties) {
    return Instantiate(Run::Current().GetStage().Template(name), parent, properties);
}

QQuickItem* Scene::Instantiate(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties) {
    QQmlContext* context = component->creationContext();
    // A component that was not created from QML may have no creation context, so the root context
    // stands in.
    QObject* created = component->beginCreate(context ? context : component->engine()->rootContext());
    auto* object = qobject_cast<QQuickItem*>(created);
    if (!object) {
        qWarning("Cannot make %s: %s", qUtf8Printable(component->url().toString()),
                 qUtf8Printable(component->errorString()));
        return nullptr;
    }
    // Parents and initial properties are set between `beginCreate` and `completeCreate`, so that
    // bindings and completion handlers already see them. The first parent owns the object, the
    // second places it on screen.
    object->setParent(parent);
    object->setParentItem(parent);
    component->setInitialProperties(object, properties);
    component->completeCreate();
    Lifecycle::Instance()->WakeNew();
    return object;
}

void Scene::Destroy(QQuickItem* object) {
    Lifecycle::Instance()->Destroy(object);
}

QList<QQuickItem*> Scene::Children(const QQuickItem* parent) {
    if (!parent)
        return {};
    QList<QQuickItem*> children = parent->childItems();
    const auto isGone = [](const QQuickItem* child) {
        // Visibility is tested first because it is cheap and a destroyed object is hidden, so
        // Lifecycle is asked only about hidden children.
        return !child->isVisible() && Lifecycle::Instance()->IsDestroyed(child);
    };
    // Most lists have none gone, and are handed on as Qt keeps them, uncopied.
    if (std::ranges::any_of(children, isGone))
        children.removeIf(isGone);
    return children;
}

QQuickItem* Scene::Find(const QQuickItem* root, const QString& name) {
    // Goes depth first: a match deep inside the first child is found before a match that is the
    // second child itself.
    const QList<QQuickItem*> children = Children(root);
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = Find(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem* Scene::Find(const QString& name) {
    return Find(&Run::Current().GetStage(), name);
}

void Scene::Layout() {
    // Sizes pass up the tree and positions down it, so it takes two rounds to settle.
    for (int round = 0; round < 2; ++round)
        PolishBelow(&Run::Current().GetStage());
    Lifecycle::Instance()->WakeNew();
}

QRectF Scene::RectIn(const QQuickItem* object, const QQuickItem* space) {
    // For a rotated object this is the bounding rectangle, not its outline.
    return object->mapRectToItem(space, QRectF(QPointF(), object->size()));
}

bool Scene::Hits(const QQuickItem* object, QPointF windowPoint) {
    if (!object || !object->isVisible())
        return false;
    // Ancestors count only if they clip. With a child at x 90, 20 wide, in a parent 100 wide, a
    // point at x 105 hits unless the parent clips.
    for (const QQuickItem* item = object; item; item = item->parentItem()) {
        if ((item == object || item->clip()) && !item->contains(item->mapFromScene(windowPoint)))
            return false;
    }
    return true;
}
