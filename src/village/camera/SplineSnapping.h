#pragma once

#include "village/camera/CameraRail.h"

// The village's camera: it follows a swipe, glides on after it, and stops at the ends of what the player has opened.
// Position 0 is the far right of the map, so the left end has the larger value.
class SplineSnapping : public CameraRail {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> snapPositions MEMBER snapPositions)
    Q_PROPERTY(float positionOnSpline MEMBER positionOnSpline)
    Q_PROPERTY(bool snapOnDragEnd MEMBER snapOnDragEnd)

public:
    // `movement` is the finger's step to the right, in scene units.
    Q_INVOKABLE void OnDragDelegate(double movement);
    Q_INVOKABLE void SnapToClosest();

    // The left end once the collectible buildings are open.
    static float FarLeftEnd();

    static inline Event<float> OnSplineUpdated;

    QList<QPointF> snapPositions;
    // Where the camera is heading, and where it is.
    float positionOnSpline = 0;
    float positionOnSplineSmooth = 0;
    float rightSplineEnd = 0;
    float leftSplineEnd = 0;
    float lerpSpeed = 3;
    float dampSpeed = 3;
    bool snapOnDragEnd = false;
    bool blocked = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetEnds();
    void Place();

    // The last step of the drag, which goes on as the glide.
    float deltaX = 0;
};
