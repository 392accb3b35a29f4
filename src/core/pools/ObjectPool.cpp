/*
 * Fills an object with hidden copies of a template and hands out the first hidden one. Nothing is
 * created on request, so the pool's size is fixed once it is populated.
 */
#include "core/pools/ObjectPool.h"

#include "engine/Scene.h"

void ObjectPool::Awake() {
    // Children that are already there are kept, so a pool filled beforehand is not built twice.
    if (objectToPool && Scene::Children(Object()).isEmpty())
        Populate();
}

void ObjectPool::Populate() {
    for (QQuickItem* child : Scene::Children(Object()))
        Scene::Destroy(child);
    for (int made = 0; made < amountToPool; ++made)
        Scene::Instantiate(objectToPool, Object(), {{"visible", false}});
}

QQuickItem* ObjectPool::GetPooledObject() const {
    for (QQuickItem* pooled : Scene::Children(Object()).mid(0, amountToPool)) {
        // Being visible is the only mark of use. Show the object before asking again, or the same
        // one is returned twice.
        if (!pooled->isVisible())
            return pooled;
    }
    return nullptr;
}
