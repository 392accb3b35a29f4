#pragma once

#include "engine/Event.h"
#include "engine/LaunchOptions.h"

#include <memory>

class Preferences;
class QQmlEngine;
class QQuickWindow;
class Stage;

// One launch of the game. It owns the store, the scenes and every single instance, and resets all class-wide state
// when it ends: destroying it and making another on the same profile is a restart. There is one at a time.
class Run {
public:
    // Throws ProfileError.
    Run(QQuickWindow& window, LaunchOptions options);
    // Ends abruptly, as if killed, unless `Quit` came first.
    ~Run();
    Q_DISABLE_COPY_MOVE(Run)

    static Run& Current();
    static const LaunchOptions& Options() { return Current().options_; }
    static QString Version();

    QQmlEngine& Qml() { return *qml_; }
    Stage& GetStage() { return *stage_; }

    void Frame(double seconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void Quit();

    // Asks the host to quit once the frame is over.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // The first word of each frame that is played, before the rules of any behaviour.
    static inline Event<> OnFrameBegins;
    // The last word at a pause and at a quit: after every behaviour's handlers, just before the store is persisted.
    static inline Event<> OnAboutToPersist;
    // The last word of each frame, just before its writes reach the disk together.
    static inline Event<> OnAboutToCommit;

private:
    friend class Preferences;
    friend void KeepForRun(QObject* object);

    void Persist();

    LaunchOptions options_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::unique_ptr<QObject>> kept_;
    bool paused_ = false;
    bool quitRequested_ = false;
};
