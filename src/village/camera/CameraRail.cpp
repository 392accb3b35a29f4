/*
 * Supplies the arithmetic that camera rails share: swipe to distance, smoothing, and position to
 * scene point.
 */
#include "village/camera/CameraRail.h"

#include "engine/Clock.h"
#include "engine/Display.h"

float CameraRail::Swipe(double movement) const {
    return swipeMultiplier * static_cast<float>(movement / Display::Width());
}

float CameraRail::Approach(float from, float to, float speed) {
    // The cap stops a long frame from overshooting: speed 3 over 0.5 seconds would give 1.5.
    return std::lerp(from, to, std::min(1.0F, speed * static_cast<float>(Clock::DeltaTime())));
}

void CameraRail::PlaceCamera(const QList<QPointF>& points, float position) {
    currentCameraN = static_cast<int>(std::lrint(position));
    const qsizetype from = std::max<qsizetype>(0, static_cast<qsizetype>(position));
    if (from >= points.size())
        return;
    const qsizetype to = std::min(from + 1, points.size() - 1);
    // At position 1.5 this is 0.5, half way between points[1] and points[2]; on the last point
    // both ends coincide.
    const double share = std::clamp(position - static_cast<double>(from), 0.0, 1.0);
    const QPointF camera = points[from] + (points[to] - points[from]) * share;
    if (std::exchange(camera_, camera) != camera)
        Q_EMIT cameraMoved();
}
