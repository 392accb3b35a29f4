/*
 * A watcher compares the safe area with the last one at every update and raises an event on a
 * change; the followers lay out their objects from it.
 */
#include "core/widgets/SafeArea.h"

#include "engine/Display.h"

void ScrSafeAreaDetection::Awake() {
    safeArea_ = Display::SafeArea();
}

void ScrSafeAreaDetection::Update() {
    if (std::exchange(safeArea_, Display::SafeArea()) != Display::SafeArea())
        OnSafeAreaChanged.Raise(safeArea_);
}

void SafeAreaFollower::Awake() {
    Follow(Display::SafeArea());
}

void ScrSafeAreaPanel::Follow(const QRectF& safeArea) {
    Object()->setPosition({0, safeArea.top()});
    // With a top of 40, a right edge of 1080 and a display 1920 high, the size is 1080 by 1880.
    Object()->setSize({safeArea.right(), Display::Height() - safeArea.top()});
}

void ScrSafeAreaImage::Follow(const QRectF& safeArea) {
    constexpr double kStep = 30;
    if (static_cast<int>(safeArea.height()) != static_cast<int>(Display::Height()))
        Object()->setY(Object()->y() + kStep);
}
