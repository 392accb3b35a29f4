#pragma once

#include "village/camera/CameraRail.h"

// A rail without inertia, whose camera always comes to rest on one of its points.
class CameraSnapRails : public CameraRail {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> cameraPositions MEMBER cameraPositions)
    Q_PROPERTY(float snapSpeed MEMBER snapSpeed)

public:
    // `movement` is the finger's step to the right, in scene units.
    Q_INVOKABLE void OnDragDelegate(double movement);
    Q_INVOKABLE void SnapToClosest();

    QList<QPointF> cameraPositions;
    float snapSpeed = 3;
    float cameraPositionOnSpline = 0;
    float cameraPositionOnSplineSmooth = 0;

protected:
    void Update() override;
};
