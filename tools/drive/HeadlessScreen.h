#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>

// A touch screen that exists only in memory. Its animations move when it is told that time has passed.
class HeadlessScreen {
public:
    // Before the application object is made.
    static void PrepareEnvironment();

    explicit HeadlessScreen(QSize size);

    QQuickWindow& Window() { return window_; }

    // Moves the animations on, delivers what was posted and lays the scene out.
    void Advance(double seconds);
    void Touch(QEventPoint::State state, QPointF position);
    const QImage& Draw();

private:
    QQuickRenderControl control_;
    QQuickWindow window_;
    QImage image_;
};
