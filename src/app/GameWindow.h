#pragma once

#include "engine/Run.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QVariantAnimation>

// The portrait window that hosts a launch: it gives the game its frames, and tells it when it goes to the background.
class GameWindow : public QQuickWindow {
public:
    // Throws ProfileError.
    explicit GameWindow(const LaunchOptions& options);
    // Pauses and quits the game.
    ~GameWindow() override;

private:
    void Frame();
    void FollowBackground();

    std::unique_ptr<Run> run_;
    // An endless animation, so that frames come in step with the display.
    QVariantAnimation pulse_;
    QElapsedTimer sinceFrame_;
};
