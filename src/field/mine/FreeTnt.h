#pragma once

#include "engine/Behaviour.h"

class CountdownTimer;

// The mine's free TNT: one button takes it and starts a long wait, the other shortens the wait for a video.
class FreeTnt : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("core/timer/CountdownTimer.h")
    Q_PROPERTY(CountdownTimer* timer MEMBER timer REQUIRED)
    Q_PROPERTY(int timeoutSeconds MEMBER TimeoutSeconds)

public:
    Q_INVOKABLE void GetTNT();
    Q_INVOKABLE void ReduceTNTTimer();

private:
    static constexpr int TNTCount = 1;

    CountdownTimer* timer = nullptr;
    int TimeoutSeconds = 0;
};
