#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/RunLocal.h"
#include "tutorials/toolkit/Cue.h"

class ScrollBar;

// What all walkthroughs are made of. A walkthrough is a chain of steps: each shows a cue, holds every control but the
// one that it asks for, and awaits one press or notification. A control's own action always runs before the step.
class Walkthrough : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // The view whose controls it manages.
    Q_PROPERTY(QQuickItem* screen MEMBER screen)

public:
    // Whether any walkthrough is holding controls.
    static bool IsAnyRunning() { return !running_->isEmpty(); }

protected:
    // Off holds every button and list of the screen. On gives back only what was held, so a locked station stays
    // locked, and so does whatever another walkthrough holds.
    void EnableButtons(bool interactible);
    // The same hold on a popup that a step has opened.
    void HoldButtons(QQuickItem* root);
    // The first of that name among those last held.
    Button* Named(const QString& name) const { return namedButtons.value(name); }

    void Show(const Cue& cue);
    void HideCue();
    // Frees the button, points at it, and awaits its press. The bubble leaves the subjects in sight too.
    template <class Step>
    void AskForPress(Button* button, const QString& text, Step step, const QList<Mark>& subjects = {}) {
        button->SetInteractable(true);
        Cue cue = Cue::Tap(text, button);
        cue.subjects = subjects;
        Show(cue);
        Await(button->onClick, step);
    }
    // Takes the cue away, frees the controls and awaits nothing more.
    void Finish();

    // Runs the next step at the event's next raise, in place of whatever was awaited before.
    template <class... Args, class Self> void Await(Event<Args...>& event, void (Self::*step)()) {
        Await(event, [self = static_cast<Self*>(this), step] { (self->*step)(); });
    }
    template <class... Args> void Await(Event<Args...>& event, std::function<void()> step) {
        StopWaiting();
        Meanwhile(event, [this, step = std::move(step)] {
            StopWaiting();
            step();
        });
    }
    // Listens until the next `Await`.
    template <class... Args, class Handler> void Meanwhile(Event<Args...>& event, Handler handler) {
        event.Add(wait_.get(), handler);
    }
    void StopWaiting() { wait_ = std::make_unique<QObject>(); }

    static void SendStage(int stage);
    // While it is locked, a block can only be merged: neither moved nor put into the chest.
    static void LockField(bool locked);
    // A frozen block ignores the finger.
    static void FreezeBlocks(bool frozen);

    QPointer<QQuickItem> screen;

private:
    static inline RunLocal<QSet<const Walkthrough*>> running_;

    QList<QPointer<Button>> buttons;
    QList<QPointer<ScrollBar>> scrollbars_;
    QHash<QString, QPointer<Button>> namedButtons;
    // Owns the handlers of the current step, which go with it.
    std::unique_ptr<QObject> wait_ = std::make_unique<QObject>();
};
