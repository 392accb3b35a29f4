#pragma once

#include "engine/Behaviour.h"

#include <QQuickItem>

// Slides the bar of feature buttons, of which four show at full size, by one button per press of an arrow. The buttons
// are the children of `strip`, in order.
class ButtonsScrollController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* strip MEMBER strip_)
    Q_PROPERTY(int index READ Index NOTIFY changed)
    Q_PROPERTY(bool atEnd READ IsAtEnd NOTIFY changed)

public:
    Q_INVOKABLE void OnRightArrowClick();
    Q_INVOKABLE void OnLeftArrowClick();
    // Steps back to the first button.
    void Reset();

    int Index() const { return index; }
    bool IsMoving() const { return moving; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    static constexpr int window = 4;

    QList<QQuickItem*> Buttons() const;
    bool IsAtEnd() const;
    double RestingScale(int button) const;
    double RestingX() const;
    void Step(int direction, double seconds);
    Routine Bounce(QQuickItem* button, double distance);
    Routine StepHome();
    void MoveComplete();

    QQuickItem* strip_ = nullptr;
    int index = 0;
    bool moving = false;
    RoutineHandle slide_;
    RoutineHandle reset_;
};
