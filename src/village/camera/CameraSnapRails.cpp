/*
 * Dragging moves a target position, and Update lets the camera glide after it; releasing rounds
 * the target to a whole point.
 */
#include "village/camera/CameraSnapRails.h"

void CameraSnapRails::OnDragDelegate(double movement) {
    isDragging = true;
    const auto lastPoint = static_cast<float>(cameraPositions.size() - 1);
    // Pulling right moves back along the rail. Without points lastPoint is -1, and the outer max
    // still gives 0.
    cameraPositionOnSpline = std::max(0.0F, std::min(cameraPositionOnSpline - Swipe(movement), lastPoint));
}

void CameraSnapRails::SnapToClosest() {
    isDragging = false;
    cameraPositionOnSpline = std::nearbyint(cameraPositionOnSpline);
}

void CameraSnapRails::Update() {
    cameraPositionOnSplineSmooth = Approach(cameraPositionOnSplineSmooth, cameraPositionOnSpline, snapSpeed);
    PlaceCamera(cameraPositions, cameraPositionOnSplineSmooth);
}
