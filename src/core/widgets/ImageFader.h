#pragma once

#include "engine/Behaviour.h"

// Fades its object away, and gives it back its opacity when it is hidden.
class ImageFader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fadeRate MEMBER FadeRate)

public:
    Q_INVOKABLE void Fade() { StartRoutine(FadeOut()); }
    Routine FadeOut();

    double FadeRate = 7;

protected:
    void Awake() override { restingOpacity_ = Object()->opacity(); }
    void OnDisable() override { Object()->setOpacity(restingOpacity_); }

private:
    double restingOpacity_ = 1;
};
