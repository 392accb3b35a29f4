/*
 * Drives one launch, reached by static callers through `current`. The store is settled before the
 * stage is made, and each unpaused frame goes from the clock through the behaviours to a single
 * commit. Teardown takes the stage, the QML engine and the kept objects in that order, then resets
 * the class-wide state.
 */
#include "engine/Run.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Lifecycle.h"
#include "engine/Mixer.h"
#include "engine/Popups.h"
#include "engine/Preferences.h"
#include "engine/RunLocal.h"
#include "engine/Stage.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
Run* current = nullptr;
}

void KeepForRun(QObject* object) {
    Run::Current().kept_.emplace_back(object);
}

Preferences& Preferences::Current() {
    return *Run::Current().preferences_;
}

Run::Run(QQuickWindow& window, LaunchOptions options)
    : options_(std::move(options)), preferences_(std::make_unique<Preferences>(options_.profile)),
      qml_(std::make_unique<QQmlEngine>()) {
    if (current)
        qFatal("A launch is already running");
    current = this;
    RunState::ResetAll();
    // The readers of the documents may need the launch, to look up what the documents name.
    try {
        preferences_->Settle();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so what was kept so far goes
        // here, newest first, while `current` is still set.
        while (!kept_.empty())
            kept_.pop_back();
        RunState::ResetAll();
        current = nullptr;
        throw;
    }
    qml_->addImportPath(":/qml");
    stage_ = std::make_unique<Stage>(window, *qml_);
}

Run::~Run() {
    Lifecycle::Instance()->Halt();
    // Not `reset`: the objects on the stage may still ask for it while they go.
    delete stage_.get();
    // The object is already deleted; letting go of the pointer keeps `stage_` from deleting it
    // again.
    std::ignore = stage_.release();
    // Objects waiting on `deleteLater` go now, while the QML engine still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qml_.reset();
    while (!kept_.empty()) {
        // Taken off the list before it dies, so its destructor finds `kept_` in a whole state.
        const std::unique_ptr<QObject> newest = std::move(kept_.back());
        kept_.pop_back();
    }
    RunState::ResetAll();
    current = nullptr;
}

Run& Run::Current() {
    if (!current)
        qFatal("No launch is running");
    return *current;
}

QString Run::Version() {
    return QCoreApplication::applicationVersion();
}

void Run::Frame(double seconds) {
    if (paused_)
        return Clock::PassRealTime(seconds);
    OnFrameBegins.Raise();
    Clock::BeginFrame(seconds);
    stage_->ActivateLoadedScene();
    Popups::Update();
    Lifecycle::Instance()->RunFrame();
    Audio::Update();
    OnAboutToCommit.Raise();
    preferences_->Commit();
}

void Run::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    if (paused)
        stage_->CancelPointer();
    Mixer::Instance()->Suspend(paused);
    Lifecycle::Instance()->Pause(paused);
    if (paused)
        Persist();
}

void Run::Quit() {
    SetPaused(true);
    Lifecycle::Instance()->Quit();
    // Needed even after the pause above: a launch that was already paused returns early there, and
    // `Lifecycle::Quit` has run since.
    Persist();
}

void Run::Persist() {
    OnAboutToPersist.Raise();
    preferences_->Persist();
}
