/*
 * Finds balls in the current scene by tag or along a ray, and tells whether two of them touch.
 * Both searches go through `All`, which looks through the scene again at each call.
 */
#include "items/older/WorldBody.h"

#include "engine/Run.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

QList<WorldBody*> WorldBody::All() {
    return Scene::FindAll<WorldBody>(Run::Current().GetStage().CurrentScene());
}

WorldBody* WorldBody::Tagged(const QString& tag) {
    const QList<WorldBody*> bodies = All();
    const auto found = std::ranges::find(bodies, tag, &WorldBody::tag);
    return found == bodies.end() ? nullptr : *found;
}

bool WorldBody::Touches(const WorldBody& other) const {
    return position.distanceToPoint(other.position) <= radius + other.radius;
}

WorldBody* WorldBody::Raycast(float reach) const {
    const QVector3D direction = forward.normalized();
    WorldBody* nearest = nullptr;
    for (WorldBody* body : All()) {
        const float aside = body->position.distanceToLine(position, direction);
        if (!body->StopsRays() || aside > body->radius)
            continue;
        // A ball 5 ahead and 0.3 aside, with radius 0.5, is entered at 5 - sqrt(0.25 - 0.09) =
        // 4.6. The check on `aside` above keeps the root real.
        const float along = QVector3D::dotProduct(body->position - position, direction);
        // Negative for a body behind the ray, or around its start.
        const float entry = along - std::sqrt(body->radius * body->radius - aside * aside);
        if (body != this && entry >= 0 && entry <= reach) {
            // Each hit shortens the reach, so a later body must be at least as near to replace it.
            reach = entry;
            nearest = body;
        }
    }
    return nearest;
}
