#pragma once

#include "engine/Preferences.h"
#include "engine/Run.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariantAnimation>

// The portrait window that hosts a launch: it gives the game its frames, and tells it when it goes to the background.
// A player who started the game by a click sees no console, so a profile that cannot be used is not thrown: the window
// says why instead, and `Refusal` holds it.
class GameWindow : public QQuickWindow {
public:
    explicit GameWindow(const LaunchOptions& options);
    // Pauses and quits the game.
    ~GameWindow() override;

    const std::optional<ProfileError>& Refusal() const { return refusal_; }

private:
    void Frame();
    void FollowBackground();

    std::optional<ProfileError> refusal_;
    // The store of the launch that shows the refusal, which has no profile of its own.
    std::unique_ptr<QTemporaryDir> elsewhere_;
    std::unique_ptr<Run> run_;
    // An endless animation, so that frames come in step with the display.
    QVariantAnimation pulse_;
    QElapsedTimer sinceFrame_;
};
