#pragma once

#include "engine/Behaviour.h"

// Turns gestures or keys into steps to the left, to the right and down.
class InputController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline Event<> Left;
    static inline Event<> Right;
    static inline Event<> Down;

protected:
    void OnLeft() { Left.Raise(); }
    void OnRight() { Right.Raise(); }
    void OnDown() { Down.Raise(); }
};

// On its object, a long drag steps sideways again and again, a short swipe steps once, and a tap steps down. The
// thresholds are in pixels.
class PointerInputController : public InputController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double swipeThreshold MEMBER swipeThreshold)
    Q_PROPERTY(double moveThreshold MEMBER moveThreshold)

public:
    double swipeThreshold = 20;
    double moveThreshold = 80;

protected:
    void Awake() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnPointerDown(double x);
    void OnDrag(double x);
    void OnPointerClick(double x);

    double lastMoveCallback_ = 0;
    bool isMoved_ = false;
};

// The arrow keys.
class StandaloneInputController : public InputController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
