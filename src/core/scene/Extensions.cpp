/*
 * Provides a delayed call, a change of layer throughout a tree of items, and tests of what lies on
 * the stage.
 */
#include "core/scene/Extensions.h"

#include "engine/Run.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

// The action is taken by value, so the routine holds its own copy through the wait.
Routine ScenepartExtension::Delay(double delay, std::function<void()> action) {
    co_await Seconds(delay);
    action();
}

void ScenepartExtension::ReplaceLayerRecursive(QQuickItem* object, double layerToReplace, double newLayer) {
    // The match is exact, and children are searched even when their parent does not match.
    if (object->z() == layerToReplace)
        object->setZ(newLayer);
    for (QQuickItem* child : Scene::Children(object))
        ReplaceLayerRecursive(child, layerToReplace, newLayer);
}

bool ScenepartExtension::IsVisibleFrom(const QQuickItem* object) {
    return IsVisibleFrom(Scene::RectIn(object, &Run::Current().GetStage()));
}

// Any overlap counts; whether the item itself is visible is not asked.
bool ScenepartExtension::IsVisibleFrom(const QRectF& bounds) {
    return Run::Current().GetStage().boundingRect().intersects(bounds);
}

int RectTransformExtension::CountCornersVisibleFrom(const QQuickItem* rect) {
    const Stage& screen = Run::Current().GetStage();
    const QRectF box = Scene::RectIn(rect, &screen);
    const std::array corners{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    return static_cast<int>(std::ranges::count_if(corners, [&](const QPointF& corner) {
        // A corner on the left or top edge counts as inside, one on the right or bottom edge does
        // not.
        return corner.x() >= 0 && corner.x() < screen.width() && corner.y() >= 0 && corner.y() < screen.height();
    }));
}
