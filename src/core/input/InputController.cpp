/*
 * Translates raw Qt mouse and key events into the shared static Left, Right and Down events of
 * InputController. Both controllers install themselves as event filters in Awake, and both let
 * events through while they are inactive or disabled. The pointer one keeps a reference x between
 * press, drag and release, and a flag that tells a release whether the gesture has already
 * stepped. The keyboard one keeps no state.
 */
#include "core/input/InputController.h"

#include <QQuickWindow>

void PointerInputController::Awake() {
    // A QQuickItem accepts no mouse buttons by default, so without this no press would be
    // delivered to the object for the filter to see.
    Object()->setAcceptedMouseButtons(Qt::LeftButton);
    Object()->installEventFilter(this);
}

bool PointerInputController::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!IsActiveAndEnabled())
        return false;
    // The cast holds only for mouse events, so call this only inside the mouse cases below. Scene
    // coordinates keep the distances right even if the object itself moves during the gesture.
    const auto x = [event] { return static_cast<QMouseEvent*>(event)->scenePosition().x(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        OnPointerDown(x());
        return true;
    case QEvent::MouseButtonDblClick:
        // Left unaccepted, it would end a fast second touch.
        return true;
    case QEvent::MouseMove:
        OnDrag(x());
        return true;
    case QEvent::MouseButtonRelease:
        OnPointerClick(x());
        return true;
    default:
        return false;
    }
}

void PointerInputController::OnPointerDown(double x) {
    isMoved_ = false;
    lastMoveCallback_ = x;
}

void PointerInputController::OnDrag(double x) {
    // Measured from the last step, not from the press. With a threshold of 80, a press at 100
    // dragged to 190 steps right and makes 190 the new reference, so the next right step needs 270
    // and a left one 110.
    const double moved = x - lastMoveCallback_;
    if (std::abs(moved) < moveThreshold)
        return;
    moved > 0 ? OnRight() : OnLeft();
    isMoved_ = true;
    lastMoveCallback_ = x;
}

void PointerInputController::OnPointerClick(double x) {
    // A drag that has stepped ends silently; otherwise its leftover distance would add a step or a
    // drop.
    if (isMoved_)
        return;
    const double moved = x - lastMoveCallback_;
    // Still the press position here, since no drag has stepped. With a threshold of 20, press at
    // 100: release at 115 steps down, at 130 steps right.
    if (std::abs(moved) <= swipeThreshold)
        return OnDown();
    moved > 0 ? OnRight() : OnLeft();
}

void StandaloneInputController::Awake() {
    // Filtering the window rather than the object catches the keys whichever item has the focus.
    // The object must already be in a window when this runs.
    Object()->window()->installEventFilter(this);
}

bool StandaloneInputController::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsActiveAndEnabled())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Holding a key down gives one step, not a stream of them.
    if (press->isAutoRepeat())
        return false;
    if (press->key() == Qt::Key_Left)
        OnLeft();
    if (press->key() == Qt::Key_Right)
        OnRight();
    if (press->key() == Qt::Key_Down)
        OnDown();
    // Key presses are only observed, never consumed, so other handlers still get them.
    return false;
}
