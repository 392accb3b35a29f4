#pragma once

#include "engine/Behaviour.h"

// A camera that travels along a chain of points. A position on the rail is counted in points: 1.5 is half way from
// the second to the third.
class CameraRail : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(float swipeMultiplier MEMBER swipeMultiplier)
    // Where the camera looks.
    Q_PROPERTY(QPointF camera READ Camera NOTIFY cameraMoved)

public:
    QPointF Camera() const { return camera_; }

    float swipeMultiplier = 1;
    int currentCameraN = 0;
    bool isDragging = false;

Q_SIGNALS:
    void cameraMoved();

protected:
    // How far along the rail a finger has pulled by moving this many scene units to the right.
    float Swipe(double movement) const;
    static float Approach(float from, float to, float speed);
    void PlaceCamera(const QList<QPointF>& points, float position);

private:
    QPointF camera_;
};
