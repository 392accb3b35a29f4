#pragma once

#include "engine/Behaviour.h"

#include <QQuickItem>

// Slides the bar of feature buttons, of which four show at full size, by one button per press of an arrow. The buttons
// are the children of `strip`, in reading order, and stand `pitch` apart.
class ButtonsScrollController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* strip MEMBER strip_ REQUIRED)
    Q_PROPERTY(double pitch MEMBER pitch_)
    Q_PROPERTY(int index READ Index NOTIFY changed)

public:
    Q_INVOKABLE void OnRightArrowClick();
    Q_INVOKABLE void OnLeftArrowClick();
    // Steps back to the first button.
    void Reset();

    int Index() const { return index; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    static constexpr int window = 4;

    QList<QQuickItem*> Buttons() const;
    bool IsAtEnd() const;
    // Where the strip stands with the button `first` at the start of the window.
    double StripX(double first) const;
    void ShowFrom(double first);
    Routine Forward(double bounce);
    Routine Back(double bounce);
    Routine Slide(int direction);
    Routine Bounce(qsizetype position, double distance);
    Routine StepHome();
    void MoveComplete();

    QQuickItem* strip_ = nullptr;
    double pitch_ = 0;
    int index = 0;
    bool moving = false;
    bool resetting_ = false;
    bool mirrored_ = false;
    RoutineHandle slide_;
};
