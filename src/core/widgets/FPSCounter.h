/*
 * Keeps a smoothed frame time, a countdown and the last reading, from which the published text is
 * built at each update.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

// Measures the frame rate for FpsLabel. Outside developer builds it hides its object.
class FPSCounter : public Behaviour, public Single<FPSCounter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double refresh MEMBER refresh)
    Q_PROPERTY(QString display MEMBER display)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)

public:
    Q_INVOKABLE void ShowFPS(bool isActive) { Publish(shown_, isActive); }

    double refresh = 0.5;
    QString display = "{0} FPS";

protected:
    void Start() override;
    void Update() override;

private:
    double smoothedFrame_ = 0;
    // Seconds until the next reading. From 0, the first update loads it with `refresh`, and the
    // count begins with the second.
    double timer_ = 0;
    int avgFramerate_ = 0;
    QString text_;
    bool shown_ = true;
};
